#pragma once

#include <QByteArray>
#include <QCursor>

// The program's own pointers at the size of the desktop's: their pictures are drawn for the
// standard 24-pixel pointer theme and grow with XCURSOR_SIZE and the device pixel ratio.
class DesktopPointer {
public:
    static constexpr int StandardSize = 24;

    // How much larger than standard the desktop's pointers are; 1 when XCURSOR_SIZE is unset or
    // not a size.
    static double scaleOf(const QByteArray &cursorSize);
    static double scale();
    // The picture enlarged by `scale` at the screen's resolution, its hot spot moved with it.
    static QCursor fitted(const QCursor &cursor, double scale, qreal devicePixelRatio);
};
