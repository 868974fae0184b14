#pragma once

#include <QList>
#include <QPointF>
#include <functional>
#include <vector>

// A set of pixels on a small grid, built from geometric primitives tested at pixel centres, so
// the artwork never depends on a rasteriser's antialiasing or a font.
class Shape {
public:
    Shape(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on = true);
    int count() const;

    // Adds every pixel whose centre satisfies the predicate.
    void addWhere(const std::function<bool(double, double)> &inside);
    void addRect(double x0, double y0, double x1, double y1);
    void addEllipse(double cx, double cy, double rx, double ry);
    // A line of the given width through the points (round caps and joins).
    void addStroke(const QList<QPointF> &points, double width);
    void addPolygon(const QList<QPointF> &points);

    Shape united(const Shape &other) const;
    Shape intersected(const Shape &other) const;
    Shape subtracted(const Shape &other) const;
    Shape shifted(int dx, int dy) const;
    // Grows by one pixel per step, to all eight neighbours.
    Shape dilated(int steps = 1) const;
    // Shrinks by one pixel per step: a pixel stays only if its four neighbours are inside.
    Shape eroded(int steps = 1) const;
    // The pixels of the shape that touch the outside (a one-pixel outline).
    Shape border() const { return subtracted(eroded()); }
    // Drops lone pixels that stick out (at most one four-neighbour inside), the nubs a small
    // ellipse gets at its poles.
    Shape smoothed() const;
    // Keeps every other pixel, the chequered half-tone.
    Shape chequered(int parity = 0) const;

    static QList<QPointF> ellipsePoints(double cx, double cy, double rx, double ry, double from,
                                        double to, int steps);

private:
    int m_width;
    int m_height;
    std::vector<bool> m_bits;
};
