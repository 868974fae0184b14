#include "platform/PlatformStart.h"

#include "core/CommandLine.h"
#include "core/ScaleFactor.h"

#include <QCoreApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The message handler is a plain function, so what it needs lives here.
struct OpeningWatch {
    QtMessageHandler previous = nullptr;
    QByteArray failureLine;
    QList<HeldMessage> held;
};

OpeningWatch &openingWatch()
{
    static OpeningWatch watch;
    return watch;
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    OpeningWatch &watch = openingWatch();
    if (type == QtFatalMsg) {
        std::fputs(watch.failureLine.constData(), stderr);
        std::_Exit(1);
    }
    watch.held.append({type, context.file, context.line, context.function, context.category, text});
}

// Qt runs its pre-routines once the platform is up: the held messages go out as they came.
void endOpening()
{
    OpeningWatch &watch = openingWatch();
    const QtMessageHandler previous = std::exchange(watch.previous, nullptr);
    if (!previous)
        return;
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : std::exchange(watch.held, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        previous(message.type, context, message.text);
    }
}

// Qt reads QT_SCALE_FACTOR when the application starts, and takes any number it finds.
void boundScaleFactor()
{
    constexpr char name[] = "QT_SCALE_FACTOR";
    if (!qEnvironmentVariableIsSet(name))
        return;
    if (const std::optional<QString> factor = ScaleFactor::bounded(qEnvironmentVariable(name)))
        qputenv(name, factor->toLocal8Bit());
    else
        qunsetenv(name);
}

void watchOpening(const QString &failureLine)
{
    OpeningWatch &watch = openingWatch();
    watch.failureLine = failureLine.toLocal8Bit() + '\n';
    watch.previous = qInstallMessageHandler(holdWhileOpening);
    qAddPreRoutine(endOpening);
}
}

PlatformStart::PlatformStart(int argc, char **argv)
    : m_session(
        PlatformChoice::sessionOf(CommandLine::argumentsOf(argc, argv), QProcessEnvironment::systemEnvironment())),
      m_platformOption("-platform"),
      m_platform(PlatformChoice::platformToAsk(m_session).toLocal8Bit())
{
    boundScaleFactor();
    m_arguments.assign(argv, argv + argc);
    if (!m_platform.isEmpty() && !m_arguments.empty())
        m_arguments.insert(m_arguments.begin() + 1, {m_platformOption.data(), m_platform.data()});
    m_count = int(m_arguments.size());
    m_arguments.push_back(nullptr);
    if (!PlatformChoice::displayMissing(m_session))
        watchOpening(PlatformChoice::failureLine(m_session));
}

PlatformStart::~PlatformStart()
{
    endOpening();
}

bool PlatformStart::reportMissingDisplay() const
{
    if (!PlatformChoice::displayMissing(m_session))
        return false;
    std::fprintf(stderr, "%s\n", qPrintable(PlatformChoice::failureLine(m_session)));
    return true;
}
