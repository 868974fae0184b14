#pragma once

#include <QString>

// File queries.
class cFile {
public:
    // True for an existing file or folder; false for an empty or missing path.
    static bool FileExists(const QString &strPathName);
};
