#pragma once

// The program's start: hand-over to a running copy, the title, the settings, the main window
// and the close sequence's wiring.
class AppContext;

namespace basTokalo {

void LoadSettings(AppContext &context);
int Main(int argc, char **argv);

}
