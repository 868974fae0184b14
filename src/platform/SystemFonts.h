#pragma once

#include <QFont>

// The desktop's fonts for message boxes and status bars, as the classic dialogs take them:
// family, point size (9 where none is known), bold, italic, underline and strike-out.
class SystemFonts {
public:
    static QFont messageBoxFont();
    static QFont statusBarFont();
};
