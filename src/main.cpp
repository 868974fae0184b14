#include "launch/HandOver.h"
#include "launch/ProgramModule.h"

#include <cstdlib>

int main(int argc, char **argv)
{
    if (HandOver::isPlainStart(argc, argv)) {
        const char *token = std::getenv("XDG_ACTIVATION_TOKEN");
        if (HandOver::toRunningInstance(token ? token : ""))
            return 0;
    }
    return ProgramModule::run(argc, argv);
}
