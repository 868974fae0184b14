#include "core/BubbleSprites.h"

#include <QPainter>

Picture BubbleSprites::sheetFor(int size)
{
    return size >= 1 && size <= 3 ? Picture::LargeBubbles : Picture::SmallBubbles;
}

int BubbleSprites::scaleFor(int size)
{
    return size == 2 || size == 3 ? size : 1;
}

int BubbleSprites::colourCell(int color)
{
    return color >= 0 && color <= 2 ? color : 0;
}

QImage BubbleSprites::compose(const QImage &sheet, QSize cell, int state, int color, const QColor &background)
{
    QImage holder(cell, QImage::Format_RGB32);
    holder.fill(background);
    const QImage source = sheet.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&holder);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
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
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::array<QImage, 2> BubbleSprites::build(const QImage &sheet, int size, int color, const QColor &background)
{
    const QSize cell = sheetFor(size) == Picture::LargeBubbles ? QSize(64, 40) : QSize(32, 20);
    const int factor = scaleFor(size);
    return {enlarge(compose(sheet, cell, Intact, color, background), factor),
            enlarge(compose(sheet, cell, Popped, color, background), factor)};
}
