#pragma once

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the build's own tools (cmake, cpack) and the system's validators for the packaging
// checks; the build folder and tools come from the test's environment.
namespace packaging {

inline const QString AppId = QStringLiteral("org.example.Tokalo");
// Where the desktop entry and the metainfo lie below an install prefix.
inline const QString DesktopEntryPath = QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop");
inline const QString MetainfoPath = QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml");

// The [Desktop Entry] group as key → value, localised keys keeping their [lang] suffix.
inline QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QFile file(path);
    QHash<QString, QString> entry;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            group = line;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (group == QLatin1String("[Desktop Entry]") && equals > 0)
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;

    bool succeeded() const { return finished && exitCode == 0; }
};

inline ToolRun runTool(const QString &program, const QStringList &arguments,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    constexpr int toolTimeoutMs = 300000;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    run.finished = process.waitForFinished(toolTimeoutMs);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline QString describe(const QString &program, const ToolRun &run)
{
    return QStringLiteral("%1 exited with %2:\n%3%4").arg(program).arg(run.exitCode).arg(run.output, run.errors);
}

// The folder below the prefix that holds the tokalo command: games/ unless the build chose another.
inline QString commandFolder()
{
    const QString folder = qEnvironmentVariable("TOKALO_COMMAND_DIR");
    return folder.isEmpty() ? QStringLiteral("games") : folder;
}

inline QString commandPath()
{
    return commandFolder() + QStringLiteral("/tokalo");
}

inline QString buildFolder()
{
    return qEnvironmentVariable("TOKALO_BUILD_DIR");
}

// cmake --install of the test's build tree into prefix; the failure text, or empty.
inline QString installBuild(const QString &prefix)
{
    if (buildFolder().isEmpty())
        return QStringLiteral("TOKALO_BUILD_DIR is not set");
    const QString cmake = qEnvironmentVariable("TOKALO_CMAKE");
    const ToolRun run = runTool(cmake,
                                {QStringLiteral("--install"), buildFolder(), QStringLiteral("--prefix"), prefix});
    return run.succeeded() ? QString() : describe(cmake, run);
}

}
