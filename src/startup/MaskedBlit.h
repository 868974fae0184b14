#pragma once

#include <QPoint>
#include <QRect>

class QImage;

// Puts a picture with a mask onto a surface: the mask (black where the picture is opaque)
// with AND, then the picture, drawn on black, with XOR at the same place. Unstretched.
namespace MaskedBlit {

void draw(QImage &surface, const QPoint &at, const QImage &source, const QRect &maskRect, const QRect &pictureRect);

}
