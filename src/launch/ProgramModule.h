#pragma once

// The program proper is a module in a folder beside the executable. Loading it is what loads
// Qt, so a start that only hands over never pays for it. (In a folder of its own, not beside
// the executable in lib/tokalo/: there packaging tools take it for a shared library of the
// system's.)
class ProgramModule {
public:
    static constexpr const char *RelativePath = "modules/tokalo-app.so";
    static constexpr const char *EntryName = "tokaloModuleMain";

    // Loads the module and runs the program; 1, after a line on stderr, when it cannot.
    static int run(int argc, char **argv);
};
