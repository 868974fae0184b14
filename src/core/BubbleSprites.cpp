/*
 * Builds the intact and popped images for a size and colour. sheetFor and scaleFor choose the
 * sheet and the enlargement, compose paints one state's cell over a background fill with an AND of
 * the mask cell and an XOR of the colour cell, and enlarge repeats pixels. build returns the
 * intact image first and the popped one second.
 */
#include "core/BubbleSprites.h"

#include <QPainter>

Picture BubbleSprites::sheetFor(BubbleSize size)
{
    switch (size) {
    case BubbleSize::Large:
    // The three larger sizes share the large sheet; scaleFor gives SuperLarge 2 and
    // UltraSuperLarge 3.
    case BubbleSize::SuperLarge:
    case BubbleSize::UltraSuperLarge:
        return Picture::LargeBubbles;
    case BubbleSize::Normal:
        break;
    }
    return Picture::SmallBubbles;
}

int BubbleSprites::scaleFor(BubbleSize size)
{
    switch (size) {
    case BubbleSize::SuperLarge:
        return 2;
    case BubbleSize::UltraSuperLarge:
        return 3;
    case BubbleSize::Normal:
    case BubbleSize::Large:
        break;
    }
    return 1;
}

// The sheet's colour cells, left to right, before the mask's cell.
int BubbleSprites::colourCell(BubbleColor color)
{
    switch (color) {
    case BubbleColor::Blue:
        return 1;
    case BubbleColor::Pink:
        return 2;
    case BubbleColor::White:
        break;
    }
    return 0;
}

QImage BubbleSprites::compose(const QImage &sheet, QSize cell, int state, BubbleColor color, const QColor &background)
{
    // The background is the start for the raster operations: wherever a mask pixel is white the
    // AND keeps it, and a black colour pixel then leaves it under the XOR.
    QImage holder(cell, QImage::Format_RGB32);
    holder.fill(background);
    // Raster operations combine pixel bits, so the sheet is brought to the holder's 32-bit format
    // first.
    const QImage source = sheet.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&holder);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The mask is the sheet's fourth column, after the three colour cells; the row is the state.
    // Example: large sheet, popped state reads the rect at (192, 40), 64 x 40.
    painter.drawImage(QPoint(0, 0), source, QRect(QPoint(3 * cell.width(), state * cell.height()), cell));
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(QPoint(0, 0), source,
                      QRect(QPoint(colourCell(color) * cell.width(), state * cell.height()), cell));
    return holder;
}

QImage BubbleSprites::enlarge(const QImage &image, int factor)
{
    if (factor == 1)
        return image;
    // FastTransformation copies each pixel into a factor x factor block with no smoothing.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::array<QImage, 2> BubbleSprites::build(const QImage &sheet, BubbleSize size, BubbleColor color,
                                           const QColor &background)
{
    // The cell size follows the sheet, so an unknown size also gets the small cells.
    const QSize cell = sheetFor(size) == Picture::LargeBubbles ? QSize(64, 40) : QSize(32, 20);
    const int factor = scaleFor(size);
    return {enlarge(compose(sheet, cell, Intact, color, background), factor),
            enlarge(compose(sheet, cell, Popped, color, background), factor)};
}
