#include "app/Main.h"

// What the executable calls once it has loaded this module.
extern "C" __attribute__((visibility("default"))) int tokaloModuleMain(int argc, char **argv)
{
    return Main::run(argc, argv);
}
