#include "platform/ClassicStyle.h"

#include "platform/PixelSnappedStyle.h"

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

// The name Qt asks for: QT_STYLE_OVERRIDE unless an argument names another, the last one
// winning; an empty name changes nothing.
QString requestedStyle(int argc, char **argv, const QByteArray &styleOverride)
{
    const QByteArray option = "-style=";
    QByteArray name = styleOverride;
    for (int i = 1; i < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        QByteArray named;
        if (argument == "-style" && i + 1 < argc)
            named = argv[++i];
        else if (argument.startsWith(option))
            named = argument.mid(option.size());
        if (!named.isEmpty())
            name = named;
    }
    return QString::fromLocal8Bit(name);
}
}

bool ClassicStyle::isNamedByUser(int argc, char **argv, const QByteArray &styleOverride)
{
    // Qt falls back to its default for a name it has no style for: that is no choice of a look.
    const QString name = requestedStyle(argc, argv, styleOverride);
    return !name.isEmpty() && QStyleFactory::keys().contains(name, Qt::CaseInsensitive);
}

QPalette ClassicStyle::palette()
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(StyleName));
    return style ? wholePalette(*style) : QApplication::palette();
}

void ClassicStyle::apply()
{
    if (QStyle *style = QStyleFactory::create(StyleName)) {
        QApplication::setStyle(new PixelSnappedStyle(style));
        QApplication::setPalette(wholePalette(*style));
    }
}
