#include "app/Main.h"

int main(int argc, char **argv)
{
    return basTokalo::Main(argc, argv);
}
