#include "platform/SystemFonts.h"

#include "platform/ScreenUnits.h"

#include <QApplication>

namespace {
// Only what a classic font description carries survives: the rest of Qt's font stays default.
QFont classicCopy(const QFont &font)
{
    const auto pointSize = float(font.pointSizeF() > 0 ? font.pointSizeF()
                                                       : font.pixelSize() * 72.0 / ScreenUnits::logicalDpiY());
    QFont copy(font.family());
    copy.setPointSizeF(pointSize > 0 ? pointSize : 9.0);
    copy.setBold(font.weight() >= QFont::Medium);
    copy.setItalic(font.italic());
    copy.setUnderline(font.underline());
    copy.setStrikeOut(font.strikeOut());
    return copy;
}
}

QFont SystemFonts::messageBoxFont()
{
    return classicCopy(QApplication::font("QMessageBox"));
}

QFont SystemFonts::statusBarFont()
{
    return classicCopy(QApplication::font("QStatusBar"));
}
