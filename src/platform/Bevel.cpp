/*
 * Builds 3D edges from one-pixel lines in palette colours: drawEdge paints an outer border, steps
 * one pixel in and paints an inner one, each through drawBorder, whose top-left and bottom-right
 * colours make it look raised or sunken.
 */
#include "platform/Bevel.h"

#include <QImage>
#include <QPainter>

namespace {
void drawBorder(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    const int l = r.left();
    const int t = r.top();
    // Right and bottom are inclusive here: a rect 10 wide at x 0 gives right 9, and an empty rect
    // draws nothing.
    const int right = r.left() + r.width() - 1;
    const int bottom = r.top() + r.height() - 1;
    if (right < l || bottom < t)
        return;
    painter.setPen(topLeft);
    // The top-left lines stop one pixel short, so both far corners take the bottom-right colour.
    painter.drawLine(l, t, right - 1, t);
    painter.drawLine(l, t, l, bottom - 1);
    painter.setPen(bottomRight);
    painter.drawLine(l, bottom, right, bottom);
    painter.drawLine(right, t, right, bottom);
}
}

void Bevel::drawEdge(QPainter &painter, const QRect &rect, int edge, const QPalette &palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor midlight = palette.color(QPalette::Midlight);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor dark = palette.color(QPalette::Shadow);
    QRect r = rect;
    if (edge & RaisedOuter)
        drawBorder(painter, r, midlight, dark);
    else if (edge & SunkenOuter)
        drawBorder(painter, r, shadow, light);
    if (edge & (RaisedOuter | SunkenOuter))
        r.adjust(1, 1, -1, -1);
    if (edge & RaisedInner)
        drawBorder(painter, r, light, shadow);
    else if (edge & SunkenInner)
        drawBorder(painter, r, dark, midlight);
}

void Bevel::drawDoubleFrame(QImage &image, int clientWidth, int clientHeight, const QPalette &palette)
{
    QPainter painter(&image);
    drawEdge(painter, QRect(0, 0, clientWidth, clientHeight), RaisedInner, palette);
    // 5 pixels in on every side, so 10 off each size.
    drawEdge(painter, QRect(5, 5, clientWidth - 10, clientHeight - 10), SunkenOuter, palette);
}

void Bevel::drawEtchedRule(QPainter &painter, int x1, int x2, int y, const QPalette &palette)
{
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(x1, y, x2 - 1, y);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(x1, y + 1, x2 - 1, y + 1);
}
