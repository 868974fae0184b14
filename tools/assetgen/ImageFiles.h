#pragma once

#include "Canvas.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRgb>

// Encodes canvases as Windows BMP, ICO and CUR files, byte by byte.
class ImageFiles {
public:
    struct IconImage {
        Canvas image;
        QList<QRgb> palette;
        int bitsPerPixel;
    };

    // A bottom-up palette bitmap of 4 or 8 bits per pixel; every pixel's colour index is written.
    static QByteArray bitmap(const Canvas &image, const QList<QRgb> &palette, int bitsPerPixel);
    // An icon file; transparent pixels get AND bit 1 and colour 0.
    static QByteArray icon(const QList<IconImage> &images);
    // A two-colour cursor file (palette black, white) with its hot spot in the directory entry.
    static QByteArray cursor(const Canvas &image, QPoint hotSpot);

private:
    static QByteArray iconImageData(const IconImage &image);
    using RowValue = int (*)(const Canvas &, int, int);
    static QByteArray packedRows(const Canvas &image, int bitsPerPixel, RowValue value);
    static int colourIndex(const Canvas &image, int x, int y);
    static int opaqueColour(const Canvas &image, int x, int y);
    static int andBit(const Canvas &image, int x, int y);
};
