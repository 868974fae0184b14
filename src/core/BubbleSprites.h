#pragma once

#include "core/BubbleColor.h"
#include "core/BubbleSize.h"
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

    // The small sheet (32 x 20 cells) for Normal and any unknown size, the large one (64 x 40)
    // for the others.
    static Picture sheetFor(BubbleSize size);
    static int scaleFor(BubbleSize size);
    // A colour the program does not know draws white rather than read another cell.
    static int colourCell(BubbleColor color);

    static QImage compose(const QImage &sheet, QSize cell, int state, BubbleColor color, const QColor &background);
    static QImage enlarge(const QImage &image, int factor);
    static std::array<QImage, 2> build(const QImage &sheet, BubbleSize size, BubbleColor color,
                                       const QColor &background);
};
