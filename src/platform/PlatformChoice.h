#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Which Qt platform the program asks for, and what it says when there is no display.
// Tooltip placement, centring over the main window and keep-on-top need global window
// positions, which Wayland gives no client; so, unless the user chose a platform, an X display
// (XWayland's too) is preferred.
class PlatformChoice {
public:
    // What the environment and Qt's own arguments say; the arguments win, as in Qt.
    struct Session {
        QString chosenPlatform;
        QString display;
        QString waylandDisplay;
    };

    // arguments: the program path first.
    static Session sessionOf(const QStringList &arguments, const QProcessEnvironment &environment);
    // "xcb", or empty to leave the choice to Qt.
    static QString platformToAsk(const Session &session);
    // Nothing to try: no platform chosen and neither an X nor a Wayland display.
    static bool displayMissing(const Session &session);
    // The one line for stderr when the display is missing or could not be opened.
    static QString failureLine(const Session &session);
};
