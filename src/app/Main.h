#pragma once

// The program's start: hand-over to a running copy, the title, the settings, the main window
// and the close sequence's wiring.
class AppContext;

class Main {
public:
    static int run(int argc, char **argv);
    static void loadSettings(AppContext &context);
};
