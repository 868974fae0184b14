#pragma once

#include <QByteArray>
#include <QPalette>

// The program's one look: Qt's built-in "Windows" style with its own palette, the square bevels
// and mid-grey face that the owner-drawn tab strip, toolbar and bubble pictures were made for.
// A style the user names (-style, QT_STYLE_OVERRIDE) is used as it is; a name Qt has no style
// for names none, as Qt then falls back to its own default.
class ClassicStyle {
public:
    // Read before QApplication, which takes -style out of the arguments.
    static bool isNamedByUser(int argc, char **argv, const QByteArray &styleOverride);
    static QPalette palette();
    // Needs the application object.
    static void apply();
};
