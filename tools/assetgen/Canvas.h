#pragma once

#include "Shape.h"

#include <QtGlobal>
#include <vector>

// A picture of palette indices with an opacity per pixel: opaque pixels become the picture,
// transparent ones the white of a mask (or the AND bits of an icon).
class Canvas {
public:
    Canvas(int width, int height, quint8 background = 0, bool opaque = false);

    int width() const { return m_width; }
    int height() const { return m_height; }
    quint8 colour(int x, int y) const;
    bool opaque(int x, int y) const;
    void setPixel(int x, int y, quint8 colour);
    void clearPixel(int x, int y);

    void paint(const Shape &shape, quint8 colour);

    // Copies colours and opacity of source to (x, y).
    void place(const Canvas &source, int x, int y);
    // The picture on black and its mask (black where opaque, white elsewhere), both opaque,
    // in palette indices of the 16-colour palette.
    Canvas pictureOnBlack() const;
    Canvas mask() const;

private:
    int index(int x, int y) const { return y * m_width + x; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width;
    int m_height;
    std::vector<quint8> m_colours;
    std::vector<bool> m_opaque;
};
