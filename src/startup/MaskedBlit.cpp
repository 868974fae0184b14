/*
 * Draws a masked picture with two raster operations, after converting the source to 32-bit RGB. A
 * null source draws nothing.
 */
#include "startup/MaskedBlit.h"

#include <QImage>
#include <QPainter>

void MaskedBlit::draw(QImage &surface, const QPoint &at, const QImage &source, const QRect &maskRect,
                      const QRect &pictureRect)
{
    if (source.isNull())
        return;
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&surface);
    // ANDing the mask turns the opaque area black and leaves the rest of the surface as it was.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(at, rgb, maskRect);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(at, rgb, pictureRect);
}
