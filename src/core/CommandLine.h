#pragma once

#include <QString>
#include <QStringList>

// The options a terminal user expects, answered before any window: --help and --version.
// Every other argument is left to the program as before (the advice's "/MES:" among them).
class CommandLine {
public:
    enum class Request { Start, Help, Version };

    static QStringList argumentsOf(int argc, char **argv);
    // arguments: the program path first. The first of --help and --version given wins.
    static Request requestOf(const QStringList &arguments);
    static QString versionText();
};
