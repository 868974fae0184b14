/*
 * Chooses, for a requested pixel size, a square frame whose width divides that size, and enlarges
 * it by copying each pixel into a factor-by-factor block. frameFor() filters frames with
 * fitsWhole() and ranks them with better(); render() then scales the winner.
 */
#include "IconBlockScaler.h"

#include <QSet>

#include <utility>

IconBlockScaler::IconBlockScaler(QList<QImage> frames) : m_frames(std::move(frames)) {}

namespace {
bool fitsWhole(const QImage &frame, int size)
{
    // Size 48 fits a 16-pixel frame three times but not a 32-pixel one; non-square frames never
    // qualify.
    return size > 0 && frame.width() > 0 && frame.width() == frame.height()
        && size % frame.width() == 0;
}

bool better(const QImage &candidate, const QImage &best)
{
    if (best.isNull())
        return true;
    if (candidate.width() != best.width())
        return candidate.width() > best.width();
    // With equal widths and equal counts the earlier frame stays, since the comparison is strict.
    return IconBlockScaler::colourCount(candidate) > IconBlockScaler::colourCount(best);
}
}

QImage IconBlockScaler::frameFor(int size) const
{
    QImage best;
    for (const QImage &frame : m_frames) {
        if (fitsWhole(frame, size) && better(frame, best))
            best = frame;
    }
    return best;
}

QImage IconBlockScaler::render(int size) const
{
    const QImage frame = frameFor(size);
    if (frame.isNull())
        return {};
    return scaleByBlocks(frame, size / frame.width());
}

QImage IconBlockScaler::scaleByBlocks(const QImage &frame, int factor)
{
    const QImage source = frame.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        // Output pixel (x, y) reads source pixel (x / factor, y / factor); ARGB32 lets each scan
        // line be read as QRgb.
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y / factor));
        auto *out = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            out[x] = in[x / factor];
    }
    return scaled;
}

int IconBlockScaler::colourCount(const QImage &image)
{
    // Alpha is part of each value, so transparent and opaque pixels of one colour count
    // separately.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            colours.insert(line[x]);
    }
    return int(colours.size());
}
