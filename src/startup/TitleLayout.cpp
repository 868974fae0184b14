#include "startup/TitleLayout.h"

int TitleLayout::rightAlignedLeft(int innerWidth, int margin, int textWidth)
{
    return innerWidth - margin - textWidth;
}

QPoint TitleLayout::centredPosition(const QSize &screenTwips, const QSize &windowTwips)
{
    return {screenTwips.width() / 2 - windowTwips.width() / 2, screenTwips.height() / 2 - windowTwips.height() / 2};
}

QString TitleLayout::versionLine(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2 [Build: %3]").arg(major).arg(minor).arg(revision);
}

QString TitleLayout::copyrightLine(const QString &copyrightYears)
{
    return QStringLiteral("Copyright (C) ") + copyrightYears;
}
