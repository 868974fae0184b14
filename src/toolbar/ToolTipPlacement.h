#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the tooltip goes, in screen pixels: a third of a button right of the button's left edge,
// three quarters of a cursor height below the hot spot but never over the bar, kept on the screen
// and put above the bar when the screen's bottom leaves no room below it.
class ToolTipPlacement {
public:
    struct Input {
        QPoint cursor;    // screen pixels
        QRect box;        // the bar's rectangle, screen pixels
        int itemLeft = 0; // pixels of the bar
        int buttonWidth = 0;
        QSize textPixels; // the caption measured in the tooltip's font
        QSize screen;
        int cursorHeight = 32;
        int borderWidth = 1;
        int borderHeight = 1;
    };

    static QRect place(const Input &in);
};
