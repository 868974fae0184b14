#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Drives the real tokalo binary on the test's X display: its own config and runtime folders,
// xdotool for input, wmctrl for the window manager's close request, ImageMagick for pixels.
namespace e2e {

inline QString run(const QString &program, const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline void xdotool(const QStringList &arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

// Waits for a condition, polling; never a fixed sleep.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

inline QImage screenshot()
{
    QProcess process;
    process.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    process.waitForFinished(20000);
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

class Tokalo {
public:
    Tokalo()
    {
        m_runtime.setAutoRemove(true);
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~Tokalo()
    {
        for (QProcess *p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }

    QString configPath() const { return m_config.path(); }
    QString settingsFile() const { return m_config.path() + QStringLiteral("/Vantrel.ini"); }
    QVariant setting(const QString &key) const
    {
        return QSettings(settingsFile(), QSettings::IniFormat).value(key);
    }
    void writeSetting(const QString &key, const QString &value) const
    {
        QSettings(settingsFile(), QSettings::IniFormat).setValue(key, value);
    }

    QProcess *start(const QStringList &arguments = {})
    {
        auto *process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        for (auto it = m_extraEnv.cbegin(); it != m_extraEnv.cend(); ++it)
            env.insert(it.key(), it.value());
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QString::fromLocal8Bit(qgetenv("TOKALO_BINARY")), arguments);
        process->waitForStarted(10000);
        m_processes.append(process);
        return process;
    }
    void setEnv(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }

    // The id of the visible window whose title matches, or empty.
    static QString findWindow(const QString &titlePattern)
    {
        const QStringList ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), titlePattern})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return ids.isEmpty() ? QString() : ids.last();
    }
    static QString waitForWindow(const QString &titlePattern, int timeoutMs = 60000)
    {
        QString id;
        waitFor([&] { return !(id = findWindow(titlePattern)).isEmpty(); }, timeoutMs);
        return id;
    }
    // The main window: the large visible window with the program's caption.
    static QString findMainWindow(const QString &titlePattern = QStringLiteral("^Tokalo( Tokalo)?$"))
    {
        const QStringList ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), titlePattern})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (geometry(id).width() > 400)
                return id;
        }
        return {};
    }
    static QString waitForMainWindow(int timeoutMs = 60000)
    {
        QString id;
        waitFor([&] { return !(id = findMainWindow()).isEmpty(); }, timeoutMs);
        return id;
    }
    static void activate(const QString &windowId)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId});
    }
    // The window's client area on the screen.
    static QRect geometry(const QString &windowId)
    {
        const QString out = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId});
        QRect r;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            const QStringList kv = line.split(QLatin1Char('='));
            if (kv.size() != 2)
                continue;
            const int v = kv[1].toInt();
            if (kv[0] == QLatin1String("X")) r.moveLeft(v);
            if (kv[0] == QLatin1String("Y")) r.moveTop(v);
            if (kv[0] == QLatin1String("WIDTH")) r.setWidth(v);
            if (kv[0] == QLatin1String("HEIGHT")) r.setHeight(v);
        }
        return r;
    }
    static void closeThroughWindowManager(const QString &windowId)
    {
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), windowId});
    }
    static bool waitForExit(QProcess *process, int timeoutMs = 30000)
    {
        return process->waitForFinished(timeoutMs) && process->exitStatus() == QProcess::NormalExit;
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QHash<QString, QString> m_extraEnv;
    QList<QProcess *> m_processes;
};

}
