/*
 * Builds BMP, ICO and CUR files with ByteWriter. packedRows turns a Canvas into bottom-up rows
 * padded to four bytes, taking each pixel's value from one of three functions: colour index,
 * colour of opaque pixels, or AND bit. bitmap puts a file header, a 40-byte info header and the
 * palette before the rows; iconImageData puts colour rows and a 1-bit AND mask under one header;
 * icon and cursor wrap such blobs in a directory whose offsets count from the start of the file.
 */
#include "ImageFiles.h"

#include "ByteWriter.h"
#include "Palettes.h"

namespace {
int rowBytes(int width, int bitsPerPixel)
{
    // Rounds bits per row up to whole 32-bit words: width 33 at 4 bits is 132 bits, so (132+31)/32
    // = 5 words, 20 bytes.
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void writePalette(ByteWriter &out, const QList<QRgb> &palette, int entries)
{
    for (int i = 0; i < entries; ++i) {
        // A short palette is padded with black so the table always holds the entries count the
        // header states.
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        // Each entry is stored blue, green, red, then a zero byte.
        out.u8(quint8(qBlue(c)));
        out.u8(quint8(qGreen(c)));
        out.u8(quint8(qRed(c)));
        out.u8(0);
    }
}

void writeInfoHeader(ByteWriter &out, int width, int height, int bitsPerPixel, quint32 imageSize,
                     quint32 coloursUsed)
{
    out.u32(40);
    out.i32(width);
    out.i32(height);
    out.u16(1);
    out.u16(quint16(bitsPerPixel));
    out.u32(0); // BI_RGB
    out.u32(imageSize);
    out.i32(0);
    out.i32(0);
    out.u32(coloursUsed);
    out.u32(0);
}
}

QByteArray ImageFiles::packedRows(const Canvas &image, int bitsPerPixel, RowValue value)
{
    const int stride = rowBytes(image.width(), bitsPerPixel);
    // Zero-filled because pixel values are ORed into it.
    QByteArray rows(qsizetype(stride) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Bottom-up: the last row comes first.
        char *row = rows.data() + qsizetype(stride) * (image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            const int v = value(image, x, y);
            const int bit = x * bitsPerPixel;
            // Pixels fill each byte from its high bits: at 4 bits and x 3, bit is 12, so byte 1
            // with shift 8-4-4 = 0, the low nibble.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = char(uchar(row[bit / 8]) | uchar((v & ((1 << bitsPerPixel) - 1)) << shift));
        }
    }
    return rows;
}

int ImageFiles::colourIndex(const Canvas &image, int x, int y)
{
    return image.colour(x, y);
}

int ImageFiles::opaqueColour(const Canvas &image, int x, int y)
{
    return image.opaque(x, y) ? image.colour(x, y) : 0;
}

int ImageFiles::andBit(const Canvas &image, int x, int y)
{
    return image.opaque(x, y) ? 0 : 1;
}

QByteArray ImageFiles::bitmap(const Canvas &image, const QList<QRgb> &palette, int bitsPerPixel)
{
    const int entries = 1 << bitsPerPixel;
    // A bitmap stores every colour index as it is; opacity matters only to icons.
    const QByteArray pixels = packedRows(image, bitsPerPixel, &ImageFiles::colourIndex);
    // Pixel data follows the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry: 14+40+64 = 118 at 4 bits.
    const quint32 offset = 14 + 40 + 4 * quint32(entries);

    ByteWriter out;
    out.u8('B');
    out.u8('M');
    out.u32(offset + quint32(pixels.size()));
    out.u16(0);
    out.u16(0);
    out.u32(offset);
    writeInfoHeader(out, image.width(), image.height(), bitsPerPixel, quint32(pixels.size()),
                    quint32(entries));
    writePalette(out, palette, entries);
    out.bytes(pixels);
    return out.data();
}

QByteArray ImageFiles::iconImageData(const IconImage &image)
{
    const QByteArray colours = packedRows(image.image, image.bitsPerPixel, &ImageFiles::opaqueColour);
    const QByteArray mask = packedRows(image.image, 1, &ImageFiles::andBit);
    ByteWriter out;
    // Icon bitmaps state twice the height: colour rows then AND rows.
    writeInfoHeader(out, image.image.width(), image.image.height() * 2, image.bitsPerPixel,
                    quint32(colours.size() + mask.size()), 0);
    writePalette(out, image.palette, 1 << image.bitsPerPixel);
    out.bytes(colours);
    out.bytes(mask);
    return out.data();
}

QByteArray ImageFiles::icon(const QList<IconImage> &images)
{
    ByteWriter out;
    out.u16(0);
    out.u16(1); // icon
    out.u16(quint16(images.size()));
    // The first blob follows the 6-byte header and one 16-byte entry per image: with two images it
    // starts at 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    QList<QByteArray> blobs;
    for (const IconImage &image : images) {
        const QByteArray blob = iconImageData(image);
        const int colours = 1 << image.bitsPerPixel;
        // Width and height are cast to 8 bits, so 256 is written as 0.
        out.u8(quint8(image.image.width()));
        out.u8(quint8(image.image.height()));
        // A count of 256 or more colours does not fit the byte and is written as 0.
        out.u8(quint8(colours < 256 ? colours : 0));
        out.u8(0);
        out.u16(1);
        out.u16(quint16(image.bitsPerPixel));
        out.u32(quint32(blob.size()));
        out.u32(offset);
        // Each blob's offset is the previous one plus its size, matching the order blobs are
        // appended below.
        offset += quint32(blob.size());
        blobs.append(blob);
    }
    for (const QByteArray &blob : blobs)
        out.bytes(blob);
    return out.data();
}

QByteArray ImageFiles::cursor(const Canvas &image, QPoint hotSpot)
{
    // Cursors are always 1 bit per pixel with the two-colour palette.
    const QByteArray blob = iconImageData({image, Palettes::monochrome(), 1});
    ByteWriter out;
    out.u16(0);
    out.u16(2); // cursor
    out.u16(1);
    out.u8(quint8(image.width()));
    out.u8(quint8(image.height()));
    out.u8(2);
    out.u8(0);
    // In a cursor directory the planes and bit-count fields carry the hot spot.
    out.u16(quint16(hotSpot.x()));
    out.u16(quint16(hotSpot.y()));
    out.u32(quint32(blob.size()));
    // The single blob starts right after the 6-byte header and one 16-byte entry.
    out.u32(6 + 16);
    out.bytes(blob);
    return out.data();
}
