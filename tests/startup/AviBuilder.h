/*
 * Builds a minimal RIFF AVI in memory. It has a header list with a main header, one video stream
 * header, a format with a palette, and a stream name. It also has a movi list of 8-bit frames and
 * an optional idx1 index. Public fields set the shape before build is called and go straight into
 * the bytes, so tests can make odd or invalid clips by setting them. The static helpers locate
 * size and format fields in a built clip so tests can overwrite them with patch32.
 */
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QtEndian>

// Writes small uncompressed 8-bit RIFF AVI clips with known pixels, and patches them into
// broken ones. Pixel (0, 0) and the bottom-right pixel of every frame use index 254.
struct AviBuilder {
    int width = 32;
    int height = 32;
    int frameCount = 4;
    // The main header's frame time. When it is 0, a reader can time frames from rate over scale in
    // the stream header instead.
    quint32 microSecPerFrame = 50000;
    quint32 rate = 20;
    quint32 scale = 1;
    // Written as the format's colours-used count. 0 leaves the palette length unstated.
    quint32 coloursUsed = 0;
    // How many palette entries are actually written, which may disagree with coloursUsed.
    int paletteEntries = 256;
    quint16 bitCount = 8;
    // Writes a negative height in the format and stores rows top row first.
    bool topDown = false;
    bool withMovi = true;
    bool withIndex = true;

    static constexpr int KeyIndex = 254;

    int pixelIndex(int x, int y, int frame) const
    {
        if ((x == 0 && y == 0) || (x == width - 1 && y == height - 1))
            return KeyIndex;
        // Other pixels use indices below 250, so 254 appears only at the two corners. For example,
        // (1, 0) in frame 0 is index 3.
        return (x * 3 + y * 7 + frame * 11) % 250;
    }

    static QRgb paletteColour(int i) { return i == KeyIndex ? qRgb(0, 255, 255) : qRgb(i, 255 - i, (i * 7) % 256); }

    // Rounds the width up to a multiple of four bytes, the row padding of 8-bit bitmaps: 30 gives
    // 32, and 32 stays 32.
    int stride() const { return (width + 3) & ~3; }

    QByteArray build() const
    {
        const QByteArray strl = list("strl",
                                     chunk("strh", streamHeader()) + chunk("strf", format())
                                         + chunk("strn", QByteArray("pump", 5)));
        const QByteArray header = list("hdrl", chunk("avih", mainHeader()) + strl);
        QByteArray body = header;
        if (withMovi)
            body += list("movi", frames());
        if (withIndex)
            body += chunk("idx1", index());
        // The RIFF size counts the 4-byte form type plus the body, not the 8 bytes of the RIFF id
        // and size.
        return "RIFF" + le32(quint32(body.size() + 4)) + "AVI " + body;
    }

    // Where the size field of a chunk (or of the LIST of that type) is.
    static qsizetype sizeFieldOf(const QByteArray &clip, const char *tag)
    {
        const QByteArray name(tag);
        const bool listType = name == "hdrl" || name == "strl" || name == "movi";
        // A list's type follows its LIST size field, so the size is 4 bytes before the name. A
        // chunk's size follows its id, so it is 4 bytes after. Only the first occurrence of the
        // name is used.
        return listType ? clip.indexOf(name) - 4 : clip.indexOf(name) + 4;
    }

    static void patch32(QByteArray &clip, qsizetype at, quint32 value)
    {
        // Writes in place without growing the array, so at + 4 must lie within the clip.
        qToLittleEndian<quint32>(value, clip.data() + at);
    }

    // Offset of a field inside the data of the first chunk with this id.
    static qsizetype fieldOf(const QByteArray &clip, const char *id, qsizetype field)
    {
        // Skips the 4-byte id and the 4-byte size. For example, field 4 of strf is the width, just
        // after the header-size field.
        return clip.indexOf(id) + 8 + field;
    }

private:
    static QByteArray le32(quint32 value)
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(value, bytes.data());
        return bytes;
    }

    static QByteArray le16(quint16 value)
    {
        QByteArray bytes(2, '\0');
        qToLittleEndian<quint16>(value, bytes.data());
        return bytes;
    }

    static QByteArray chunk(const char *id, const QByteArray &data)
    {
        // A chunk is the id, the little-endian size of the data alone, and then the data.
        // Odd-length data gets a pad byte that the size does not count.
        QByteArray out = QByteArray(id, 4) + le32(quint32(data.size())) + data;
        if (data.size() % 2)
            out += '\0';
        return out;
    }

    static QByteArray list(const char *type, const QByteArray &data)
    {
        // A list is a LIST chunk whose data begins with its 4-byte type.
        return chunk("LIST", QByteArray(type, 4) + data);
    }

    QByteArray mainHeader() const
    {
        return le32(microSecPerFrame) + le32(0) + le32(0) + le32(0x810) + le32(quint32(frameCount)) + le32(0) + le32(1)
            + le32(quint32(stride() * height)) + le32(quint32(width)) + le32(quint32(height)) + QByteArray(16, '\0');
    }

    QByteArray streamHeader() const
    {
        // Scale comes before rate, and the frame count is written as the stream length. The last
        // four 16-bit values are the frame rectangle.
        return QByteArray("vidsDIB ") + le32(0) + le16(0) + le16(0) + le32(0) + le32(scale) + le32(rate) + le32(0)
            + le32(quint32(frameCount)) + le32(quint32(stride() * height)) + le32(0xFFFFFFFF) + le32(0) + le16(0)
            + le16(0) + le16(quint16(width)) + le16(quint16(height));
    }

    QByteArray format() const
    {
        // This is a 40-byte bitmap header: size, width, height, planes, bit count, compression 0,
        // image size, two resolutions, colours used and colours important. Tests patch it at
        // offsets 4, 8, 14, 16 and 32.
        QByteArray out = le32(40) + le32(quint32(width)) + le32(quint32(topDown ? -height : height)) + le16(1)
            + le16(bitCount) + le32(0) + le32(quint32(stride() * height)) + le32(0) + le32(0) + le32(coloursUsed)
            + le32(0);
        for (int i = 0; i < paletteEntries; ++i) {
            const QRgb c = paletteColour(i);
            // Each palette entry is stored as blue, green, red, then a zero byte.
            out += char(qBlue(c));
            out += char(qGreen(c));
            out += char(qRed(c));
            out += '\0';
        }
        return out;
    }

    QByteArray frameBits(int frame) const
    {
        QByteArray bits(stride() * height, '\0');
        for (int y = 0; y < height; ++y) {
            // Bottom-up storage puts image row y at stored row height - 1 - y. Top-down storage
            // keeps it in place.
            const int row = topDown ? y : height - 1 - y;
            for (int x = 0; x < width; ++x)
                bits[row * stride() + x] = char(pixelIndex(x, y, frame));
        }
        return bits;
    }

    QByteArray frames() const
    {
        QByteArray out;
        for (int f = 0; f < frameCount; ++f)
            out += chunk("00db", frameBits(f));
        return out;
    }

    QByteArray index() const
    {
        QByteArray out;
        // Offsets count from the movi type word, so the first frame chunk starts 4 bytes in. Each
        // chunk then adds its 8 header bytes and stride × height data bytes; that size is a
        // multiple of four, so there is no pad byte.
        quint32 offset = 4;
        for (int f = 0; f < frameCount; ++f) {
            out += QByteArray("00db") + le32(0x10) + le32(offset) + le32(quint32(stride() * height));
            offset += quint32(8 + stride() * height);
        }
        return out;
    }
};
