#pragma once

#include "core/ResourceIds.h"

#include <QColor>
#include <QImage>
#include <array>

// The intact and popped bubble images for a size and colour, composed from a sprite sheet
// by masking (mask cell AND, colour cell XOR) and enlarged in whole pixel blocks.
class BubbleSprites {
public:
    static constexpr int Intact = 0;
    static constexpr int Popped = 1;

    // Bitmap 103 (32 x 20 cells) for size 0 and any unknown size, 102 (64 x 40) for 1 to 3.
    static Picture sheetFor(int size);
    static int scaleFor(int size);
    // A colour outside the three colour cells draws white rather than read another cell.
    static int colourCell(int color);

    static QImage compose(const QImage &sheet, QSize cell, int state, int color, const QColor &background);
    static QImage enlarge(const QImage &image, int factor);
    static std::array<QImage, 2> build(const QImage &sheet, int size, int color, const QColor &background);
};
