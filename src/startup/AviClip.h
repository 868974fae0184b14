#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <optional>

// An uncompressed 8-bit RIFF AVI clip, decoded in full: its frames with their palette and the
// time each frame stays on screen. Every size and offset is checked against the data, so a
// damaged clip is refused rather than read past its end.
class AviClip {
public:
    // Frames larger than this are refused, whatever the header claims.
    static constexpr int MaxDimension = 4096;

    static std::optional<AviClip> parse(const QByteArray &data);

    // Indexed 8-bit images with a 256-entry colour table, top row first.
    const QList<QImage> &frames() const { return m_frames; }
    int frameCount() const { return int(m_frames.size()); }
    QSize frameSize() const { return m_frames.first().size(); }
    int frameIntervalMs() const { return m_frameIntervalMs; }
    // The colour of the first frame's top-left pixel, which is shown as see-through.
    QRgb transparentColor() const;
    // The frames with every pixel of the transparent colour made fully transparent.
    QList<QImage> transparentFrames() const;

private:
    AviClip(QList<QImage> frames, int frameIntervalMs);

    QList<QImage> m_frames;
    int m_frameIntervalMs;
};
