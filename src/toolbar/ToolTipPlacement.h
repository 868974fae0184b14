#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the tooltip goes, in screen twips: a third of a button right of the button's left edge,
// three quarters of a cursor height below the hot spot but never over the bar, kept on the screen
// and put above the bar when the screen's bottom leaves no room below it.
class ToolTipPlacement {
public:
    struct Input {
        QPoint cursor;          // screen pixels
        QRect box;              // the bar's rectangle, screen pixels
        int itemLeft = 0;       // twips of the box
        int buttonWidth = 0;    // twips
        QSize textPixels;       // the caption measured in the tooltip's font
        QSize screenTwips;
        double twipsPerPixelX = 15;
        double twipsPerPixelY = 15;
        int cursorHeight = 32;  // pixels
        int borderWidth = 1;    // pixels
        int borderHeight = 1;   // pixels
    };

    static QRect place(const Input &in);
};
