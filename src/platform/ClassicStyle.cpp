#include "platform/ClassicStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {
const QString StyleName = QStringLiteral("Windows");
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
    if (!style)
        return QApplication::palette();
    QPalette classic = style->standardPalette();
    // Every role as the style gives it: the desktop theme's would otherwise fill those the style
    // left at their defaults (the highlight among them).
    classic.setResolveMask(~QPalette::ResolveMask(0));
    return classic;
}

void ClassicStyle::apply()
{
    if (QStyle *style = QStyleFactory::create(StyleName)) {
        QApplication::setStyle(style);
        QApplication::setPalette(palette());
    }
}
