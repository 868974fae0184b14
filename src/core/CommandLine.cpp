/*
 * Turns argv into strings in the local 8-bit encoding, looks past the program path for the first
 * --help or --version, and formats the line printed for --version.
 */
#include "core/CommandLine.h"

#include "TokaloVersion.h"

QStringList CommandLine::argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine::Request CommandLine::requestOf(const QStringList &arguments)
{
    // mid(1) skips the program path; an empty list or one with only the path gives Start. Matches
    // are exact, so "--help=x" starts the program.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help"))
            return Request::Help;
        if (argument == QLatin1String("--version"))
            return Request::Version;
    }
    return Request::Start;
}

QString CommandLine::versionText()
{
    // Ends in a newline, ready to print as is.
    return QStringLiteral("%1 %2\n").arg(QLatin1String(TokaloVersion::ProductName),
                                         QLatin1String(TokaloVersion::ProductVersion));
}
