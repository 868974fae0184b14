#pragma once

#include "core/CommandLine.h"

// Answers --help and --version on stdout and ends: no display, no window, nothing written, and
// a running copy is not woken.
class TerminalAnswer {
public:
    static int answer(CommandLine::Request request, int argc, char **argv);

private:
    // The usage in the stored language, naming the settings file, the help file and the
    // advices' numbers.
    static QString usage();
};
