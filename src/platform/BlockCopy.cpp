/*
 * Copies a rectangle between two 32-bit images of one format with one memcpy per row, clipped to
 * both images.
 */
#include "platform/BlockCopy.h"

#include <QImage>
#include <cstring>

void BlockCopy::copy(QImage &target, const QPoint &at, const QImage &source, const QRect &sourceRect)
{
    if (target.format() != source.format() || target.depth() != 32)
        return;
    // Target (x, y) reads source (x + offset.x, y + offset.y): sourceRect at (10, 4) copied to (2,
    // 0) gives offset (8, 4).
    const QPoint offset = sourceRect.topLeft() - at;
    const QRect area = QRect(at, sourceRect.size()) & target.rect() & source.rect().translated(-offset);
    if (area.isEmpty())
        return;
    const size_t bytes = size_t(area.width()) * 4;
    uchar *to = target.bits();
    const uchar *from = source.constBits();
    const qsizetype toStride = target.bytesPerLine();
    const qsizetype fromStride = source.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to + y * toStride + area.left() * 4,
                    from + (y + offset.y()) * fromStride + (area.left() + offset.x()) * 4, bytes);
}
