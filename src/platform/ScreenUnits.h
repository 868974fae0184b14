#pragma once

#include <QRect>

// Twips, the unit of the stored placement and of the classic layouts: 1/1440 inch, so one
// pixel is 1440 / the primary screen's logical DPI twips.
class ScreenUnits {
public:
    // The primary screen's logical dots per inch; 96 without a screen.
    static double logicalDpiX();
    static double logicalDpiY();
    static double twipsPerPixelX();
    static double twipsPerPixelY();
    static qint32 toTwipsX(double pixels);
    static qint32 toTwipsY(double pixels);
    static int toPixelsX(double twips);
    static int toPixelsY(double twips);
    static QRect toTwips(const QRect &pixels);
    static QRect toPixels(const QRect &twips);

    // The primary screen's whole size, in twips.
    static qint32 screenWidthTwips();
    static qint32 screenHeightTwips();
    // The primary screen's area free of panels, in pixels.
    static int availableWidth();
    static int availableHeight();
};
