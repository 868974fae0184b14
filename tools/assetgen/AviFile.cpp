/*
 * Writes an AVI file from a clip of 8-bit paletted frames. Each frame becomes bottom-up DIB rows
 * padded to 4 bytes. The RIFF list then holds a header list (main header, stream header, a format
 * with a 256-entry palette, and the stream name), a JUNK chunk, a movi list with one 00db chunk
 * per frame, and an idx1 index. Chunks are opened and closed in nested pairs, inner ones closed
 * first, and each close patches the size field written at open. The JUNK chunk is sized so the
 * file comes out at exactly clip.fileSize. Otherwise, or when there are no frames, the result is
 * empty.
 */
#include "AviFile.h"

#include "ByteWriter.h"

namespace {
constexpr quint32 HasIndex = 0x10;
constexpr quint32 TrustChunkType = 0x800;
constexpr quint32 KeyFrame = 0x10;

QByteArray dibRows(const Canvas &frame)
{
    // Rows are padded to a multiple of 4 bytes: width 10 gives 12.
    const int stride = (frame.width() + 3) / 4 * 4;
    // Zero-filled, so the row padding bytes are 0.
    QByteArray rows(qsizetype(stride) * frame.height(), '\0');
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) // DIB rows run bottom-up
            rows[qsizetype(stride) * (frame.height() - 1 - y) + x] = char(frame.colour(x, y));
    return rows;
}

// Opens a chunk; the returned position is patched with its size by closeChunk.
qsizetype openChunk(ByteWriter &out, const char *id)
{
    out.fourcc(id);
    const qsizetype sizeAt = out.size();
    out.u32(0);
    return sizeAt;
}

qsizetype openList(ByteWriter &out, const char *list, const char *type)
{
    const qsizetype sizeAt = openChunk(out, list);
    out.fourcc(type);
    return sizeAt;
}

void closeChunk(ByteWriter &out, qsizetype sizeAt)
{
    // Pads to even length first; the patched size then counts every byte after the size field.
    if (out.size() % 2)
        out.u8(0);
    out.patchU32(sizeAt, quint32(out.size() - sizeAt - 4));
}
}

QByteArray AviFile::write(const Clip &clip)
{
    if (clip.frames.isEmpty())
        return {};
    const int width = clip.frames.first().width();
    const int height = clip.frames.first().height();
    QList<QByteArray> frames;
    for (const Canvas &frame : clip.frames)
        frames.append(dibRows(frame));
    const quint32 frameBytes = quint32(frames.first().size());

    ByteWriter out;
    const qsizetype riff = openList(out, "RIFF", "AVI ");
    const qsizetype hdrl = openList(out, "LIST", "hdrl");

    const qsizetype avih = openChunk(out, "avih");
    out.u32(clip.microSecondsPerFrame);
    // For example, 1200 bytes per frame at rate 15 and scale 1 gives 18000.
    out.u32(frameBytes * clip.rate / clip.scale); // max bytes per second
    out.u32(0);                                    // padding granularity
    out.u32(HasIndex | TrustChunkType);
    out.u32(quint32(frames.size()));
    out.u32(0); // initial frames
    out.u32(1); // streams
    out.u32(frameBytes);
    out.u32(quint32(width));
    out.u32(quint32(height));
    out.zeros(16);
    closeChunk(out, avih);

    const qsizetype strl = openList(out, "LIST", "strl");
    const qsizetype strh = openChunk(out, "strh");
    out.fourcc("vids");
    out.fourcc("DIB ");
    out.u32(0); // flags
    out.u16(0); // priority
    out.u16(0); // language
    out.u32(0); // initial frames
    out.u32(clip.scale);
    out.u32(clip.rate);
    out.u32(0); // start
    out.u32(quint32(frames.size()));
    out.u32(frameBytes);
    out.u32(0xffffffffu); // default quality
    out.u32(0);           // sample size: varies per chunk
    out.u16(0);
    out.u16(0);
    out.u16(quint16(width));
    out.u16(quint16(height));
    closeChunk(out, strh);

    const qsizetype strf = openChunk(out, "strf");
    out.u32(40);
    out.i32(width);
    out.i32(height);
    out.u16(1);
    out.u16(8);
    out.u32(0); // BI_RGB
    out.u32(frameBytes);
    out.i32(0);
    out.i32(0);
    out.u32(256);
    out.u32(0);
    // All 256 entries are written; indexes past the clip's palette are black, stored as blue,
    // green, red and a zero byte.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < clip.palette.size() ? clip.palette[i] : qRgb(0, 0, 0);
        out.u8(quint8(qBlue(c)));
        out.u8(quint8(qGreen(c)));
        out.u8(quint8(qRed(c)));
        out.u8(0);
    }
    closeChunk(out, strf);

    const qsizetype strn = openChunk(out, "strn");
    out.bytes(clip.streamName);
    out.u8(0);
    closeChunk(out, strn);
    closeChunk(out, strl);
    closeChunk(out, hdrl);

    // What follows the padding is fixed in size, so the padding can be computed up front.
    const qsizetype movieBytes = 12 + frames.size() * (8 + qsizetype(frameBytes));
    const qsizetype indexBytes = 8 + 16 * frames.size();
    // The JUNK chunk's own 8-byte header is subtracted. An odd remainder would need a pad byte and
    // overshoot the target size.
    const qsizetype junkData = clip.fileSize - out.size() - 8 - movieBytes - indexBytes;
    if (junkData < 0 || junkData % 2)
        return {};
    const qsizetype junk = openChunk(out, "JUNK");
    out.zeros(junkData);
    closeChunk(out, junk);

    const qsizetype movi = openList(out, "LIST", "movi");
    // movi is the size field's position, so the list's tag starts 4 bytes later. The first frame's
    // offset then comes out as 4.
    const qsizetype moviTag = movi + 4;
    QList<quint32> offsets;
    for (const QByteArray &frame : frames) {
        offsets.append(quint32(out.size() - moviTag));
        const qsizetype chunk = openChunk(out, "00db");
        out.bytes(frame);
        closeChunk(out, chunk);
    }
    closeChunk(out, movi);

    const qsizetype idx1 = openChunk(out, "idx1");
    for (quint32 offset : offsets) {
        out.fourcc("00db");
        out.u32(KeyFrame);
        out.u32(offset); // from the "movi" tag, as readers expect
        out.u32(frameBytes);
    }
    closeChunk(out, idx1);
    closeChunk(out, riff);
    // Any size other than clip.fileSize gives an empty result.
    return out.size() == clip.fileSize ? out.data() : QByteArray();
}
