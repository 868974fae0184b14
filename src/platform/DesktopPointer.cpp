#include "platform/DesktopPointer.h"

#include <QPixmap>
#include <cmath>

namespace {
// Beyond this XCURSOR_SIZE is taken for a mistake rather than a pointer a quarter of a screen wide.
constexpr int LargestSize = 256;
}

double DesktopPointer::scaleOf(const QByteArray &cursorSize)
{
    bool ok = false;
    const int size = cursorSize.trimmed().toInt(&ok);
    return ok && size > 0 && size <= LargestSize ? double(size) / StandardSize : 1.0;
}

double DesktopPointer::scale()
{
    return scaleOf(qgetenv("XCURSOR_SIZE"));
}

QCursor DesktopPointer::fitted(const QCursor &cursor, double scale, qreal devicePixelRatio)
{
    const QPixmap picture = cursor.pixmap();
    const double deviceScale = scale * devicePixelRatio;
    if (picture.isNull() || std::abs(deviceScale - 1.0) < 0.01)
        return cursor;
    // Whole pixel blocks where the factor is whole: the pictures are pixel art.
    const bool whole = std::abs(deviceScale - std::round(deviceScale)) < 0.01;
    QPixmap enlarged = picture.scaled(picture.size() * deviceScale, Qt::IgnoreAspectRatio,
                                      whole ? Qt::FastTransformation : Qt::SmoothTransformation);
    enlarged.setDevicePixelRatio(devicePixelRatio);
    // Qt's xcb cursor takes the hot spot in the picture's own pixels, not scaled by its ratio:
    // given in logical pixels, the fingertip would stand beside the point that pops.
    const QPoint hotSpot = cursor.hotSpot();
    return QCursor(enlarged, int(std::lround(hotSpot.x() * deviceScale)), int(std::lround(hotSpot.y() * deviceScale)));
}
