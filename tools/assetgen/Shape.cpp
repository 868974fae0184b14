/*
 * Keeps a width-by-height grid of on/off pixels in row-major order. Rectangles, ellipses,
 * round-capped strokes and odd-even polygons are all added through addWhere, by testing each pixel
 * centre. The set operations, shift, dilation, erosion, smoothing and chequering each return a new
 * grid and leave the source untouched, so calls chain, as border() does with subtracted(eroded()).
 */
#include "Shape.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

Shape::Shape(int width, int height)
    : m_width(width), m_height(height), m_bits(std::size_t(width) * std::size_t(height), false)
{
}

bool Shape::at(int x, int y) const
{
    // Anything off the grid reads as empty, so erosion and border() treat the grid's edge as
    // outside.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_bits[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

void Shape::set(int x, int y, bool on)
{
    // Writes off the grid are dropped, which clips shapes that extend past the edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_bits[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = on;
}

int Shape::count() const
{
    return int(std::count(m_bits.begin(), m_bits.end(), true));
}

void Shape::addWhere(const std::function<bool(double, double)> &inside)
{
    // Tests the centre (x + 0.5, y + 0.5): addRect(8, 13, 21, 24) sets columns 8 to 20 and rows 13
    // to 23, since 20.5 is below 21 but 21.5 is not. Pixels are only added here, never cleared.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (inside(x + 0.5, y + 0.5))
                set(x, y);
}

void Shape::addRect(double x0, double y0, double x1, double y1)
{
    addWhere([=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Shape::addEllipse(double cx, double cy, double rx, double ry)
{
    addWhere([=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    });
}

void Shape::addStroke(const QList<QPointF> &points, double width)
{
    // Compares squared distances with half the width squared; width 4 gives r2 = 4, a radius of 2.
    const double r2 = width * width / 4.0;
    addWhere([&](double x, double y) {
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF a = points[i];
            // The last point pairs with itself, so a one-point list gives a disc.
            const QPointF b = i + 1 < points.size() ? points[i + 1] : a;
            const double dx = b.x() - a.x();
            const double dy = b.y() - a.y();
            const double len2 = dx * dx + dy * dy;
            double t = len2 > 0 ? ((x - a.x()) * dx + (y - a.y()) * dy) / len2 : 0.0;
            // Clamping t makes the distance beyond either end of a segment the distance to its
            // nearest endpoint, which rounds caps and joins.
            t = std::clamp(t, 0.0, 1.0);
            const double px = a.x() + t * dx - x;
            const double py = a.y() + t * dy - y;
            if (px * px + py * py <= r2)
                return true;
        }
        return false;
    });
}

void Shape::addPolygon(const QList<QPointF> &points)
{
    const QPolygonF polygon(points);
    addWhere([&](double x, double y) { return polygon.containsPoint(QPointF(x, y), Qt::OddEvenFill); });
}

Shape Shape::united(const Shape &other) const
{
    Shape result = *this;
    for (std::size_t i = 0; i < m_bits.size(); ++i)
        result.m_bits[i] = m_bits[i] || other.m_bits[i];
    return result;
}

Shape Shape::intersected(const Shape &other) const
{
    Shape result = *this;
    for (std::size_t i = 0; i < m_bits.size(); ++i)
        result.m_bits[i] = m_bits[i] && other.m_bits[i];
    return result;
}

Shape Shape::subtracted(const Shape &other) const
{
    Shape result = *this;
    for (std::size_t i = 0; i < m_bits.size(); ++i)
        result.m_bits[i] = m_bits[i] && !other.m_bits[i];
    return result;
}

Shape Shape::shifted(int dx, int dy) const
{
    Shape result(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            result.set(x, y, at(x - dx, y - dy));
    return result;
}

Shape Shape::dilated(int steps) const
{
    Shape result = *this;
    for (int s = 0; s < steps; ++s) {
        // Reading from the previous step's copy makes each step grow exactly one ring, not spread
        // along the scan order.
        const Shape source = result;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (source.at(x + dx, y + dy))
                            result.set(x, y);
    }
    return result;
}

Shape Shape::eroded(int steps) const
{
    Shape result = *this;
    for (int s = 0; s < steps; ++s) {
        const Shape source = result;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                result.set(x, y, source.at(x, y) && source.at(x - 1, y) && source.at(x + 1, y)
                                     && source.at(x, y - 1) && source.at(x, y + 1));
    }
    return result;
}

Shape Shape::smoothed() const
{
    Shape result = *this;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Neighbours are counted in the unchanged original, so removing one nub never exposes
            // another within the same call.
            const int neighbours = int(at(x - 1, y)) + int(at(x + 1, y)) + int(at(x, y - 1)) + int(at(x, y + 1));
            if (at(x, y) && neighbours <= 1)
                result.set(x, y, false);
        }
    return result;
}

Shape Shape::chequered(int parity) const
{
    Shape result = *this;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if ((x + y + parity) % 2 != 0)
                result.set(x, y, false);
    return result;
}

QList<QPointF> Shape::ellipsePoints(double cx, double cy, double rx, double ry, double from,
                                    double to, int steps)
{
    QList<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        // Gives steps + 1 points, both end angles included; since y grows downward, angles between
        // pi and 2 pi lie above the centre.
        const double a = from + (to - from) * i / steps;
        points.append(QPointF(cx + rx * std::cos(a), cy + ry * std::sin(a)));
    }
    return points;
}
