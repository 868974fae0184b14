#include "platform/ScreenUnits.h"

#include "core/Rounding.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QScreen *primaryScreen()
{
    return QGuiApplication::primaryScreen();
}
}

double ScreenUnits::logicalDpiX()
{
    QScreen *screen = primaryScreen();
    return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
}

double ScreenUnits::logicalDpiY()
{
    QScreen *screen = primaryScreen();
    return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
}

double ScreenUnits::twipsPerPixelX()
{
    return 1440.0 / logicalDpiX();
}

double ScreenUnits::twipsPerPixelY()
{
    return 1440.0 / logicalDpiY();
}

qint32 ScreenUnits::toTwipsX(double pixels)
{
    return roundHalfEven(pixels * twipsPerPixelX());
}

qint32 ScreenUnits::toTwipsY(double pixels)
{
    return roundHalfEven(pixels * twipsPerPixelY());
}

int ScreenUnits::toPixelsX(double twips)
{
    return roundHalfEven(twips / twipsPerPixelX());
}

int ScreenUnits::toPixelsY(double twips)
{
    return roundHalfEven(twips / twipsPerPixelY());
}

QRect ScreenUnits::toTwips(const QRect &pixels)
{
    return QRect(toTwipsX(pixels.left()), toTwipsY(pixels.top()), toTwipsX(pixels.width()), toTwipsY(pixels.height()));
}

QRect ScreenUnits::toPixels(const QRect &twips)
{
    return QRect(toPixelsX(twips.left()), toPixelsY(twips.top()), toPixelsX(twips.width()), toPixelsY(twips.height()));
}

qint32 ScreenUnits::screenWidthTwips()
{
    return primaryScreen() ? toTwipsX(primaryScreen()->geometry().width()) : 0;
}

qint32 ScreenUnits::screenHeightTwips()
{
    return primaryScreen() ? toTwipsY(primaryScreen()->geometry().height()) : 0;
}

int ScreenUnits::availableWidth()
{
    return primaryScreen() ? primaryScreen()->availableGeometry().width() : 0;
}

int ScreenUnits::availableHeight()
{
    return primaryScreen() ? primaryScreen()->availableGeometry().height() : 0;
}
