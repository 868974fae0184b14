#include "platform/ClassicStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {
const QString StyleName = QStringLiteral("Windows");

// Every role as the style gives it: the desktop theme's would otherwise fill those the style
// left at their defaults (the highlight among them).
QPalette wholePalette(const QStyle &style)
{
    QPalette classic = style.standardPalette();
    classic.setResolveMask(~QPalette::ResolveMask(0));
    return classic;
}
}

bool ClassicStyle::isNamedByUser(int argc, char **argv, const QByteArray &styleOverride)
{
    if (!styleOverride.isEmpty())
        return true;
    for (int i = 1; i < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        if ((argument == "-style" && i + 1 < argc) || argument.startsWith("-style="))
            return true;
    }
    return false;
}

QPalette ClassicStyle::palette()
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(StyleName));
    return style ? wholePalette(*style) : QApplication::palette();
}

void ClassicStyle::apply()
{
    if (QStyle *style = QStyleFactory::create(StyleName)) {
        QApplication::setStyle(style);
        QApplication::setPalette(wholePalette(*style));
    }
}
