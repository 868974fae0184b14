#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the build's own tools (cmake, cpack) and the system's validators for the packaging
// checks; the build folder and tools come from the test's environment.
namespace packaging {

inline const QString AppId = QStringLiteral("org.example.Tokalo");

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;

    bool succeeded() const { return finished && exitCode == 0; }
};

inline ToolRun runTool(const QString &program, const QStringList &arguments)
{
    constexpr int ToolTimeoutMs = 300000;
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    run.finished = process.waitForFinished(ToolTimeoutMs);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline QString describe(const QString &program, const ToolRun &run)
{
    return QStringLiteral("%1 exited with %2:\n%3%4")
        .arg(program)
        .arg(run.exitCode)
        .arg(run.output, run.errors);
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
    const ToolRun run = runTool(cmake, {QStringLiteral("--install"), buildFolder(),
                                        QStringLiteral("--prefix"), prefix});
    return run.succeeded() ? QString() : describe(cmake, run);
}

}
