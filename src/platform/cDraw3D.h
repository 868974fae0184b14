#pragma once

#include <QPalette>
#include <QRect>

class QPainter;
class QImage;

// Two-pixel 3D edges in the system colours, and the frame every dialog shows inside its client area.
class cDraw3D {
public:
    enum Border {
        BDR_RAISEDOUTER = 1,
        BDR_SUNKENOUTER = 2,
        BDR_RAISEDINNER = 4,
        BDR_SUNKENINNER = 8,
        EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
        EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    };

    // Draws the edges of rect (right and bottom exclusive), outer border first.
    static void DrawEdge(QPainter &painter, const QRect &rect, int edge, const QPalette &palette);
    // The two-line frame: a raised line round the client area and a sunken one 5 pixels inside.
    static void TokaloForm(QImage &image, int clientWidth, int clientHeight, const QPalette &palette);
    // An etched horizontal rule: shadow at y, highlight at y + 1.
    static void EtchedRule(QPainter &painter, int x1, int x2, int y, const QPalette &palette);
};
