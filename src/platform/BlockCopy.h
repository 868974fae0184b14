#pragma once

#include <QPoint>
#include <QRect>

class QImage;

// Plain block copies between images of one 32-bit format: the pixels move row by row with
// memcpy, with no painter, blending or conversion in between.
namespace BlockCopy {

// Copies sourceRect of source to at in target, clipped to both images; images of different
// formats, or not of 32 bits, copy nothing.
void copy(QImage &target, const QPoint &at, const QImage &source, const QRect &sourceRect);

}
