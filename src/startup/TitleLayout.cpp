#include "startup/TitleLayout.h"

int TitleLayout::RightAlignedLeft(int innerWidth, int margin, int textWidth)
{
    return innerWidth - margin - textWidth;
}

QPoint TitleLayout::CentredPosition(const QSize &screenTwips, const QSize &windowTwips)
{
    return {screenTwips.width() / 2 - windowTwips.width() / 2, screenTwips.height() / 2 - windowTwips.height() / 2};
}

QString TitleLayout::VersionLine(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2 [Build: %3]").arg(major).arg(minor).arg(revision);
}

QString TitleLayout::CopyrightLine(const QString &copyrightYears)
{
    return QStringLiteral("Copyright (C) ") + copyrightYears;
}
