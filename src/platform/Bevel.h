#pragma once

#include <QPalette>
#include <QRect>

class QPainter;
class QImage;

// Two-pixel 3D edges in the system colours, and the frame every dialog shows inside its client area.
class Bevel {
public:
    enum Border {
        RaisedOuter = 1,
        SunkenOuter = 2,
        RaisedInner = 4,
        SunkenInner = 8,
        RaisedEdge = RaisedOuter | RaisedInner,
        SunkenEdge = SunkenOuter | SunkenInner,
    };

    // Draws the edges of rect (right and bottom exclusive), outer border first.
    static void drawEdge(QPainter &painter, const QRect &rect, int edge, const QPalette &palette);
    // The two-line frame: a raised line round the client area and a sunken one 5 pixels inside.
    static void drawDoubleFrame(QImage &image, int clientWidth, int clientHeight, const QPalette &palette);
    // An etched horizontal rule: shadow at y, highlight at y + 1.
    static void drawEtchedRule(QPainter &painter, int x1, int x2, int y, const QPalette &palette);
};
