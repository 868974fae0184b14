/*
 * Parses an uncompressed 8-bit paletted AVI held in memory into images and a frame interval. The
 * RIFF body is split into chunks; the hdrl list gives the main header and the first video stream's
 * header and bitmap format, and each 00db chunk of the movi list becomes one indexed frame. A
 * chunk that overruns its parent, an unsupported format or a short frame rejects the whole clip.
 * transparentFrames() then keys out the first frame's top-left colour in every frame.
 */
#include "startup/AviClip.h"

#include "core/Rounding.h"

#include <QByteArrayView>
#include <QtEndian>
#include <climits>
#include <cstring>

namespace {
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype MainHeaderSize = 56;
constexpr qsizetype StreamHeaderMinimum = 48;
constexpr qsizetype BitmapHeaderSize = 40;
constexpr quint32 PaletteSize = 256;
constexpr quint32 UncompressedRgb = 0;

struct Chunk {
    QByteArrayView id;
    QByteArrayView data;
};

struct VideoStream {
    QByteArrayView header;
    QByteArrayView format;
};

struct VideoFormat {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    QList<QRgb> palette;
};

// Callers have checked that the bytes are there.
quint32 le32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 le16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

// The chunks that fill a RIFF or LIST body; nothing when one of them claims more than the body holds.
std::optional<QList<Chunk>> chunksIn(QByteArrayView body)
{
    QList<Chunk> chunks;
    qsizetype at = 0;
    while (at < body.size()) {
        if (body.size() - at < ChunkHeaderSize)
            return std::nullopt;
        // Each header is a 4-byte id and a 4-byte little-endian size: a 5-byte chunk at 0 has its
        // data at 8..12 and the next chunk at 14, past the pad byte.
        const quint32 size = le32(body, at + 4);
        const qsizetype start = at + ChunkHeaderSize;
        if (size > quint64(body.size() - start))
            return std::nullopt;
        chunks.append({body.sliced(at, 4), body.sliced(start, qsizetype(size))});
        // Chunks are padded to an even size; the last one may lack its pad byte.
        at = start + qsizetype(size) + qsizetype(size & 1);
    }
    return chunks;
}

bool isList(const Chunk &chunk, QByteArrayView type)
{
    return chunk.id == "LIST" && chunk.data.size() >= 4 && chunk.data.first(4) == type;
}

std::optional<Chunk> findChunk(const QList<Chunk> &chunks, QByteArrayView id)
{
    for (const Chunk &chunk : chunks) {
        if (chunk.id == id)
            return chunk;
    }
    return std::nullopt;
}

std::optional<QList<Chunk>> listChunks(const QList<Chunk> &chunks, QByteArrayView type)
{
    for (const Chunk &chunk : chunks) {
        if (isList(chunk, type))
            return chunksIn(chunk.data.sliced(4));
    }
    return std::nullopt;
}

std::optional<VideoStream> videoStream(const QList<Chunk> &headerChunks)
{
    // The first stream list whose header says vids and is long enough is taken; a stream list
    // whose chunks overrun ends the search with no stream.
    for (const Chunk &chunk : headerChunks) {
        if (!isList(chunk, "strl"))
            continue;
        const auto streamChunks = chunksIn(chunk.data.sliced(4));
        if (!streamChunks)
            return std::nullopt;
        const auto strh = findChunk(*streamChunks, "strh");
        const auto strf = findChunk(*streamChunks, "strf");
        if (strh && strf && strh->data.size() >= StreamHeaderMinimum && strh->data.first(4) == "vids")
            return VideoStream{strh->data, strf->data};
    }
    return std::nullopt;
}

bool dimensionsFit(qint32 width, qint32 height)
{
    // Width must be positive; height may be negative, which marks a top-down bitmap.
    return width >= 1 && width <= AviClip::MaxDimension && height != 0 && height >= -AviClip::MaxDimension
        && height <= AviClip::MaxDimension;
}

QList<QRgb> readPalette(QByteArrayView entries, quint32 count)
{
    QList<QRgb> palette(PaletteSize, qRgb(0, 0, 0));
    for (quint32 i = 0; i < count; ++i) {
        const char *quad = entries.data() + 4 * i;
        // Entries are stored blue, green, red, reserved; those past the count stay black.
        palette[i] = qRgb(uchar(quad[2]), uchar(quad[1]), uchar(quad[0]));
    }
    return palette;
}

std::optional<VideoFormat> readFormat(QByteArrayView strf)
{
    if (strf.size() < BitmapHeaderSize)
        return std::nullopt;
    // The bitmap header's size, width, height, bit count at 14, compression at 16 and colours used
    // at 32; zero colours used means a full 256-entry palette.
    const quint32 headerSize = le32(strf, 0);
    const auto width = qint32(le32(strf, 4));
    const auto height = qint32(le32(strf, 8));
    const quint32 coloursUsed = le32(strf, 32);
    const quint32 entries = coloursUsed ? coloursUsed : PaletteSize;
    if (headerSize < BitmapHeaderSize || le16(strf, 14) != 8 || le32(strf, 16) != UncompressedRgb
        || entries > PaletteSize || !dimensionsFit(width, height))
        return std::nullopt;
    // The palette follows the header, whose own size may exceed 40 bytes; summing in 64 bits keeps
    // a huge size from wrapping.
    if (quint64(headerSize) + quint64(entries) * 4 > quint64(strf.size()))
        return std::nullopt;
    return VideoFormat{width, height < 0 ? -height : height, height > 0,
                       readPalette(strf.sliced(qsizetype(headerSize)), entries)};
}

// The main header's time per frame, else the stream's scale / rate.
std::optional<int> intervalOf(QByteArrayView avih, QByteArrayView strh)
{
    quint64 microseconds = le32(avih, 0);
    if (microseconds == 0) {
        const quint64 scale = le32(strh, 20);
        const quint64 rate = le32(strh, 24);
        if (scale == 0 || rate == 0)
            return std::nullopt;
        // Example: scale 1 and rate 15 give 66,666 µs, about 67 ms once rounded; anything under 1
        // ms becomes 1.
        microseconds = 1'000'000 * scale / rate;
    }
    const double milliseconds = double(microseconds) / 1000.0;
    return milliseconds >= INT_MAX ? INT_MAX : qMax(1, roundHalfEven(milliseconds));
}

qsizetype strideOf(const VideoFormat &format)
{
    // Rows are padded to a multiple of four bytes: width 33 gives a stride of 36.
    return (qsizetype(format.width) + 3) & ~qsizetype(3);
}

QImage decodeFrame(QByteArrayView bits, const VideoFormat &format)
{
    QImage frame(format.width, format.height, QImage::Format_Indexed8);
    if (frame.isNull())
        return frame;
    frame.setColorTable(format.palette);
    const qsizetype stride = strideOf(format);
    for (int y = 0; y < format.height; ++y) {
        // Row y of the image comes from row height-1-y of a bottom-up bitmap.
        const int source = format.bottomUp ? format.height - 1 - y : y;
        std::memcpy(frame.scanLine(y), bits.data() + source * stride, size_t(format.width));
    }
    return frame;
}

std::optional<QList<QImage>> decodeFrames(const QList<Chunk> &moviChunks, const VideoFormat &format)
{
    const qsizetype frameBytes = strideOf(format) * format.height;
    QList<QImage> frames;
    for (const Chunk &chunk : moviChunks) {
        // Only stream 0's uncompressed frames are decoded; index, audio and other chunks are
        // passed over.
        if (chunk.id != "00db")
            continue;
        // One frame shorter than stride × height rejects the whole clip.
        if (chunk.data.size() < frameBytes)
            return std::nullopt;
        QImage frame = decodeFrame(chunk.data, format);
        if (frame.isNull())
            return std::nullopt;
        frames.append(frame);
    }
    if (frames.isEmpty())
        return std::nullopt;
    return frames;
}

std::optional<QList<Chunk>> riffChunks(QByteArrayView file)
{
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "AVI ")
        return std::nullopt;
    // Bytes after the RIFF chunk (a resource rounded up with zeros) are not part of the clip.
    const quint32 riffSize = le32(file, 4);
    // The size counts the AVI type: a size of 80 in a 100-byte file gives a 76-byte body at offset
    // 12, and the last 12 bytes are ignored.
    if (riffSize < 4 || riffSize > quint64(file.size() - 8))
        return std::nullopt;
    return chunksIn(file.sliced(12, qsizetype(riffSize) - 4));
}
}

AviClip::AviClip(QList<QImage> frames, int frameIntervalMs)
    : m_frames(std::move(frames)), m_frameIntervalMs(frameIntervalMs)
{
}

std::optional<AviClip> AviClip::parse(const QByteArray &data)
{
    const auto top = riffChunks(data);
    if (!top)
        return std::nullopt;
    const auto header = listChunks(*top, "hdrl");
    const auto movi = listChunks(*top, "movi");
    if (!header || !movi)
        return std::nullopt;
    const auto avih = findChunk(*header, "avih");
    const auto stream = videoStream(*header);
    // avih must hold its full 56 bytes and strh at least 48, so intervalOf's reads at 0, 20 and 24
    // stay in range.
    if (!avih || avih->data.size() < MainHeaderSize || !stream)
        return std::nullopt;
    const auto format = readFormat(stream->format);
    const auto interval = intervalOf(avih->data, stream->header);
    if (!format || !interval)
        return std::nullopt;
    auto frames = decodeFrames(*movi, *format);
    if (!frames)
        return std::nullopt;
    return AviClip(std::move(*frames), *interval);
}

QRgb AviClip::transparentColor() const
{
    // decodeFrames never returns an empty list, so the first frame exists.
    return m_frames.first().pixel(0, 0);
}

QList<QImage> AviClip::transparentFrames() const
{
    // Alpha is masked off on both sides, and every palette entry of the key colour turns clear,
    // not only the one at the top-left pixel.
    const QRgb key = transparentColor() & RGB_MASK;
    QList<QImage> keyed;
    for (const QImage &frame : m_frames) {
        QList<QRgb> table = frame.colorTable();
        for (QRgb &colour : table) {
            if ((colour & RGB_MASK) == key)
                colour = qRgba(0, 0, 0, 0);
        }
        QImage copy = frame;
        copy.setColorTable(table);
        // Converting to premultiplied ARGB turns the clear palette entries into real alpha for
        // painting.
        keyed.append(copy.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return keyed;
}
