#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>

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

inline void mouse(const QString &action, QPoint p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    if (!action.isEmpty())
        xdotool({action, QStringLiteral("1")});
}

inline void click(QPoint p)
{
    mouse(QStringLiteral("click"), p);
}

inline QImage screenshot()
{
    QProcess process;
    process.start(QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    process.waitForFinished(20000);
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

// Row 1's bubble `index` (from 0) on the screen: 32 × 20, below the 38-pixel toolbar that starts
// at `origin`.
inline QRect firstRowBubble(QPoint origin, int index)
{
    return QRect(origin + QPoint(32 * index, 38), QSize(32, 20));
}

// Pops the first bubbles of row 1 with Space and waits until the last of them shows popped; the
// look of that bubble whole, none when it never changed.
inline std::optional<QImage> popFirstBubbles(QPoint origin, int pops)
{
    const QRect last = firstRowBubble(origin, pops - 1);
    const QImage whole = screenshot().copy(last);
    QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10")};
    for (int i = 0; i < pops; ++i)
        keys.append(QStringLiteral("space"));
    xdotool(keys);
    if (!waitFor([&] { return screenshot().copy(last) != whole; }))
        return std::nullopt;
    return whole;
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
    QString runtimePath() const { return m_runtime.path(); }
    QString settingsFile() const { return m_config.path() + QStringLiteral("/Vantrel.ini"); }
    QVariant setting(const QString &key) const { return QSettings(settingsFile(), QSettings::IniFormat).value(key); }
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
        // A Japanese desktop unless a test names another locale: its first start greets.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
        for (auto it = m_extraEnv.cbegin(); it != m_extraEnv.cend(); ++it)
            env.insert(it.key(), it.value());
        for (const QString &name : m_removedEnv)
            env.remove(name);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(m_errorChannel);
        process->start(QString::fromLocal8Bit(qgetenv("TOKALO_BINARY")), arguments);
        process->waitForStarted(10000);
        m_processes.append(process);
        return process;
    }
    void setEnv(const QString &name, const QString &value) { m_extraEnv.insert(name, value); }
    // Later starts go without the variable, even one the support sets.
    void removeEnv(const QString &name) { m_removedEnv.append(name); }
    // Later starts keep the program's standard error for readAllStandardError() instead of
    // passing it through to the test's own.
    void keepErrorOutput() { m_errorChannel = QProcess::SeparateChannels; }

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
    // The small loading gauge, not the main window that shares its caption.
    static QString findGauge()
    {
        const QStringList ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^Tokalo$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (geometry(id).width() < 400)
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
    // Closes the greeting advice that a Japanese start shows, with Esc.
    static bool dismissAdvice()
    {
        const QString advice = waitForWindow(QStringLiteral("アドバイス"));
        if (advice.isEmpty())
            return false;
        activate(advice);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        return waitFor([] { return findWindow(QStringLiteral("アドバイス")).isEmpty(); });
    }
    // Starts with the greeting and waits for it and then for the main window; an id is empty
    // when its window did not show.
    struct GreetedStart {
        QProcess *process = nullptr;
        QString advice;
        QString window;
    };
    GreetedStart startGreeted()
    {
        GreetedStart started{start(), waitForWindow(QStringLiteral("アドバイス")), {}};
        if (!started.advice.isEmpty())
            started.window = waitForMainWindow();
        return started;
    }
    // Starts with the greeting switched off, for tests about something else.
    QProcess *startQuietly(const QStringList &arguments = {})
    {
        writeSetting(QStringLiteral("Tokalo Tokalo/TokaloAdvice"), QStringLiteral("False"));
        return start(arguments);
    }
    // A quiet start with its main window active, and where its client area begins below the
    // menu bar: negative when the window did not show.
    struct ReadyStart {
        QProcess *process = nullptr;
        QString window;
        QPoint origin{-1, -1};
    };
    ReadyStart startReady()
    {
        ReadyStart ready{startQuietly(), waitForMainWindow()};
        if (!ready.window.isEmpty()) {
            activate(ready.window);
            ready.origin = clientOrigin(ready.window);
        }
        return ready;
    }
    // Where the toolbar starts below the window's top: found by its shadow and highlight lines,
    // the classic palette's dark and light.
    static int menuBarHeight(const QString &windowId)
    {
        const QRect client = geometry(windowId);
        const QImage shot = screenshot();
        const int x = client.left() + 300;
        for (int y = client.top(); y < client.top() + 80 && y + 1 < shot.height(); ++y) {
            if (shot.pixel(x, y) == qRgb(0x6a, 0x68, 0x64) && shot.pixel(x, y + 1) == qRgb(0xff, 0xff, 0xff))
                return y - client.top();
        }
        return -1;
    }
    // The top left of the main window's toolbar on the screen, where the sheet's layout starts.
    static QPoint clientOrigin(const QString &windowId)
    {
        const int menuBar = menuBarHeight(windowId);
        return menuBar < 0 ? QPoint(-1, -1) : geometry(windowId).topLeft() + QPoint(0, menuBar);
    }
    static QString activeWindow() { return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}); }
    static void activate(const QString &windowId)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId});
    }
    // The window's client area on the screen.
    static QRect geometry(const QString &windowId)
    {
        const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
        QRect r;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            const QStringList kv = line.trimmed().split(QStringLiteral(":"));
            if (kv.size() != 2)
                continue;
            const QString key = kv[0].trimmed();
            const int v = kv[1].trimmed().toInt();
            if (key == QLatin1String("Absolute upper-left X"))
                r.moveLeft(v);
            if (key == QLatin1String("Absolute upper-left Y"))
                r.moveTop(v);
            if (key == QLatin1String("Width"))
                r.setWidth(v);
            if (key == QLatin1String("Height"))
                r.setHeight(v);
        }
        return r;
    }
    // The window manager's frame around a client window: left, right, top, bottom.
    static QMargins frameExtents(const QString &windowId)
    {
        const QString out = run(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), windowId, QStringLiteral("_NET_FRAME_EXTENTS")});
        const QStringList values = out.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (values.size() != 4)
            return {};
        return QMargins(values[0].trimmed().toInt(), values[2].trimmed().toInt(), values[1].trimmed().toInt(),
                        values[3].trimmed().toInt());
    }
    static QRect outerGeometry(const QString &windowId)
    {
        return geometry(windowId).marginsAdded(frameExtents(windowId));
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
    QStringList m_removedEnv;
    QProcess::ProcessChannelMode m_errorChannel = QProcess::ForwardedErrorChannel;
    QList<QProcess *> m_processes;
};

}
