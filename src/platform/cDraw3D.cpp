/*
 * Paints raised and sunken 3D borders in palette colours, one pixel wide per ring. DrawEdge draws
 * an outer ring and, one pixel inside it, an inner ring, each through drawBorder. TokaloForm and
 * EtchedRule build the dialog frame and separator rules from these pieces.
 */
#include "platform/cDraw3D.h"

#include <QImage>
#include <QPainter>

namespace {
void drawBorder(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    const int l = r.left();
    const int t = r.top();
    // Inclusive last column and row: a rect at 0 with width 10 ends at 9.
    const int right = r.left() + r.width() - 1;
    const int bottom = r.top() + r.height() - 1;
    // A zero-width or zero-height rect draws nothing.
    if (right < l || bottom < t)
        return;
    // The top and left lines stop one pixel short, so both far corners take the bottom-right
    // colour.
    painter.setPen(topLeft);
    painter.drawLine(l, t, right - 1, t);
    painter.drawLine(l, t, l, bottom - 1);
    painter.setPen(bottomRight);
    painter.drawLine(l, bottom, right, bottom);
    painter.drawLine(right, t, right, bottom);
}
}

void cDraw3D::DrawEdge(QPainter &painter, const QRect &rect, int edge, const QPalette &palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor midlight = palette.color(QPalette::Midlight);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor dark = palette.color(QPalette::Shadow);
    QRect r = rect;
    if (edge & BDR_RAISEDOUTER)
        drawBorder(painter, r, midlight, dark);
    else if (edge & BDR_SUNKENOUTER)
        drawBorder(painter, r, shadow, light);
    // The inner ring moves one pixel inward only when an outer ring was drawn.
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER))
        r.adjust(1, 1, -1, -1);
    if (edge & BDR_RAISEDINNER)
        drawBorder(painter, r, light, shadow);
    else if (edge & BDR_SUNKENINNER)
        drawBorder(painter, r, dark, midlight);
}

void cDraw3D::TokaloForm(QImage &image, int clientWidth, int clientHeight, const QPalette &palette)
{
    QPainter painter(&image);
    DrawEdge(painter, QRect(0, 0, clientWidth, clientHeight), BDR_RAISEDINNER, palette);
    // Inset 5 pixels on every side: a 400 by 300 client gives QRect(5, 5, 390, 290).
    DrawEdge(painter, QRect(5, 5, clientWidth - 10, clientHeight - 10), BDR_SUNKENOUTER, palette);
}

void cDraw3D::EtchedRule(QPainter &painter, int x1, int x2, int y, const QPalette &palette)
{
    painter.setPen(palette.color(QPalette::Dark));
    // x2 is exclusive on both lines.
    painter.drawLine(x1, y, x2 - 1, y);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(x1, y + 1, x2 - 1, y + 1);
}
