#pragma once

#include "Canvas.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

// Writes an uncompressed 8-bit AVI clip: one video stream, a palette in the stream format, an
// index after the frames, and JUNK padding up to an exact file size.
class AviFile {
public:
    struct Clip {
        QList<Canvas> frames;
        QList<QRgb> palette;
        quint32 microSecondsPerFrame;
        quint32 rate;
        quint32 scale;
        QByteArray streamName;
        qsizetype fileSize;
    };
    // Returns an empty array when the frames do not fit into fileSize.
    static QByteArray write(const Clip &clip);
};
