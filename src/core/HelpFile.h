#pragma once

#include <QString>

// The help file lives beside the program, named after it.
class HelpFile {
public:
    static QString pathBeside(const QString &executablePath);
};
