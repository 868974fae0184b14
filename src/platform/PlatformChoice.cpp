#include "platform/PlatformChoice.h"

namespace {
// Qt takes its own options with one dash or two.
QString optionValue(const QStringList &arguments, const QString &option)
{
    QString value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1Char('-') + option || arguments[i] == QStringLiteral("--") + option)
            value = arguments[i + 1];
    }
    return value;
}

QString firstNonEmpty(const QString &first, const QString &second)
{
    return first.isEmpty() ? second : first;
}
}

PlatformChoice::Session PlatformChoice::sessionOf(const QStringList &arguments, const QProcessEnvironment &environment)
{
    Session session;
    session.chosenPlatform = firstNonEmpty(optionValue(arguments, QStringLiteral("platform")),
                                           environment.value(QStringLiteral("QT_QPA_PLATFORM")));
    session.display = firstNonEmpty(optionValue(arguments, QStringLiteral("display")),
                                    environment.value(QStringLiteral("DISPLAY")));
    session.waylandDisplay = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    return session;
}

QString PlatformChoice::platformToAsk(const Session &session)
{
    if (session.chosenPlatform.isEmpty() && !session.display.isEmpty())
        return QStringLiteral("xcb");
    return QString();
}

bool PlatformChoice::displayMissing(const Session &session)
{
    return session.chosenPlatform.isEmpty() && session.display.isEmpty() && session.waylandDisplay.isEmpty();
}

QString PlatformChoice::failureLine(const Session &session)
{
    QString what;
    if (!session.chosenPlatform.isEmpty())
        what = QStringLiteral("the Qt platform \"%1\" could not start").arg(session.chosenPlatform);
    else if (!session.display.isEmpty())
        what = QStringLiteral("cannot open the X display \"%1\"").arg(session.display);
    else if (!session.waylandDisplay.isEmpty())
        what = QStringLiteral("cannot open the Wayland display \"%1\"").arg(session.waylandDisplay);
    else
        what = QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return QStringLiteral("tokalo: %1; Tokalo needs a graphical session").arg(what);
}
