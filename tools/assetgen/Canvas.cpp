/*
 * Keeps one palette index and one opacity flag per pixel in row-major vectors of width times
 * height. Reads outside the canvas give colour 0 and transparent, and writes outside it are
 * ignored, so shapes and placed canvases may overhang the edges. Painting makes pixels opaque,
 * clearing makes them transparent, and pictureOnBlack and mask derive fully opaque copies.
 */
#include "Canvas.h"

#include "Palettes.h"

Canvas::Canvas(int width, int height, quint8 background, bool opaque)
    : m_width(width), m_height(height),
      m_colours(std::size_t(width) * std::size_t(height), background),
      m_opaque(std::size_t(width) * std::size_t(height), opaque)
{
}

quint8 Canvas::colour(int x, int y) const
{
    return contains(x, y) ? m_colours[std::size_t(index(x, y))] : 0;
}

bool Canvas::opaque(int x, int y) const
{
    return contains(x, y) && m_opaque[std::size_t(index(x, y))];
}

void Canvas::setPixel(int x, int y, quint8 colour)
{
    if (!contains(x, y))
        return;
    m_colours[std::size_t(index(x, y))] = colour;
    m_opaque[std::size_t(index(x, y))] = true;
}

void Canvas::clearPixel(int x, int y)
{
    if (!contains(x, y))
        return;
    m_colours[std::size_t(index(x, y))] = 0;
    m_opaque[std::size_t(index(x, y))] = false;
}

void Canvas::paint(const Shape &shape, quint8 colour)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (shape.at(x, y))
                setPixel(x, y, colour);
}

void Canvas::place(const Canvas &source, int x, int y)
{
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            // Transparent source pixels clear the destination rather than leaving it alone, so
            // place replaces a whole rectangle: a 2x2 source with one opaque pixel leaves three
            // cleared pixels.
            if (source.opaque(sx, sy))
                setPixel(x + sx, y + sy, source.colour(sx, sy));
            else
                clearPixel(x + sx, y + sy);
        }
}

Canvas Canvas::pictureOnBlack() const
{
    // Starting opaque black means every transparent pixel ends up black and opaque.
    Canvas result(m_width, m_height, Palettes::Black, true);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (opaque(x, y))
                result.setPixel(x, y, colour(x, y));
    return result;
}

Canvas Canvas::mask() const
{
    Canvas result(m_width, m_height, Palettes::White, true);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (opaque(x, y))
                result.setPixel(x, y, Palettes::Black);
    return result;
}
