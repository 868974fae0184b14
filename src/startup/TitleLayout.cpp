#include "startup/TitleLayout.h"

#include "resources/TextCatalogue.h"

int TitleLayout::rightAlignedLeft(int innerWidth, int margin, int textWidth)
{
    // A width of 315, a margin of 10 and a 120-pixel text give a left of 185. A text wider than
    // the room gives a negative left.
    return innerWidth - margin - textWidth;
}

QPoint TitleLayout::centredPosition(const QSize &screenTwips, const QSize &windowTwips)
{
    return {screenTwips.width() / 2 - windowTwips.width() / 2, screenTwips.height() / 2 - windowTwips.height() / 2};
}

QString TitleLayout::versionLine(int major, int minor, int revision)
{
    return TextCatalogue::shared(Text::TitleVersion,
                                 {QString::number(major), QString::number(minor), QString::number(revision)});
}

QString TitleLayout::copyrightLine(const QString &copyrightYears)
{
    return TextCatalogue::shared(Text::TitleCopyright, {copyrightYears});
}
