#pragma once

#include <QString>

// Tells which UI toolkit library the program runs on, and its version.
class ToolkitVersion {
public:
    // For example "Qt Version 6.4.2": the library loaded at run time, not the one built against.
    QString shellPlatformType() const;
};
