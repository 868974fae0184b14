#pragma once

// The program proper is a module beside the executable. Loading it is what loads Qt and the
// sound libraries, so a start that only hands over never pays for them.
class ProgramModule {
public:
    static constexpr const char *FileName = "tokalo-app.so";
    static constexpr const char *EntryName = "tokaloModuleMain";

    // Loads the module and runs the program; 1, after a line on stderr, when it cannot.
    static int run(int argc, char **argv);
};
