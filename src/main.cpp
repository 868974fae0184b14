/*
 * Runs before Qt loads: a plain start is first offered to a running copy, and only when none runs
 * is the program module loaded.
 */
#include "launch/HandOver.h"
#include "launch/ProgramModule.h"
#include "launch/StartEnvironment.h"

#include <cstdlib>

int main(int argc, char **argv)
{
    StartEnvironment::prepare();
    if (HandOver::isPlainStart(argc, argv)) {
        const char *token = std::getenv("XDG_ACTIVATION_TOKEN");
        const HandOver::Result handOver = HandOver::toRunningInstance(token ? token : "");
        // NoAnswer also ends this start, with status 1, so a hung copy never gets a twin.
        if (handOver != HandOver::Result::NoneRunning)
            return HandOver::exitStatus(handOver);
    }
    return ProgramModule::run(argc, argv);
}
