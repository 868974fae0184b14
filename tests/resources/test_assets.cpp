/*
 * Reads each bundled resource in two ways: as raw bytes through ResourceCatalogue::resourcePath or
 * data, checked field by field at fixed little-endian offsets, and as the catalogue's decoded
 * QImage, QCursor or QIcon. A file therefore has to be both well formed and loadable. parseChunks
 * turns a RIFF file into a tree of Chunk records, which the wave, sample and AVI tests walk with
 * find and ids. loadAvi parses the clip and locates its hdrl, strl and movi lists. The picture
 * tests check the sprite-sheet layout and the rule that a mask is black under every coloured
 * pixel. The sound tests check the wave format and the shape of each signal.
 */
#include "resources/ResourceCatalogue.h"

#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

// The committed pictures, pointers, icons, sounds and the clip, read back through the catalogue
// and byte by byte: sizes, colour depths, mask rules, hot spots and the RIFF layouts that the
// sprite code, the pointer code, the sound player and the clip player rely on.
class TestAssets : public QObject {
    Q_OBJECT

private:
    // One RIFF chunk: its four-byte id, the file offset of its 8-byte header, the body size read
    // from that header (header and pad byte excluded), and, for RIFF and LIST chunks, the type and
    // the children parsed from after the type.
    struct Chunk {
        QByteArray id;
        QByteArray type; // of a RIFF or LIST chunk
        qsizetype offset = 0;
        quint32 size = 0;
        QList<Chunk> children;
    };

    // Yields an empty array when the file cannot be opened, so the size checks that follow fail
    // instead of reading nothing.
    static QByteArray raw(const QString &kind, int n)
    {
        QFile file(ResourceCatalogue::resourcePath(kind, n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static quint16 le16(const QByteArray &data, qsizetype at)
    {
        // Returns 0 when the field would run past the end, e.g. at == size - 1, so a truncated
        // file fails a comparison rather than being read out of bounds.
        return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
    }
    static quint32 le32(const QByteArray &data, qsizetype at)
    {
        return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
    }

    // Reads the chunks between begin and end; false when a size runs past its parent.
    static bool parseChunks(const QByteArray &data, qsizetype begin, qsizetype end, QList<Chunk> &out)
    {
        qsizetype pos = begin;
        // Every header needs 8 bytes; fewer leftover bytes end the loop with pos short of end,
        // which fails the final check.
        while (pos + 8 <= end) {
            Chunk chunk;
            chunk.id = data.mid(pos, 4);
            chunk.offset = pos;
            chunk.size = le32(data, pos + 4);
            // Computed in qsizetype, so a huge 32-bit size is compared with end rather than
            // wrapping around.
            const qsizetype bodyEnd = pos + 8 + qsizetype(chunk.size);
            if (bodyEnd > end)
                return false;
            if (chunk.id == "RIFF" || chunk.id == "LIST") {
                // A RIFF or LIST body must hold at least its four-byte type.
                if (chunk.size < 4)
                    return false;
                chunk.type = data.mid(pos + 8, 4);
                if (!parseChunks(data, pos + 12, bodyEnd, chunk.children))
                    return false;
            }
            out.append(chunk);
            // An odd-sized body is followed by one pad byte: a 7-byte chunk at 12 is followed by
            // the next chunk at 12 + 8 + 7 + 1 = 28.
            pos = bodyEnd + (chunk.size & 1);
        }
        // The chunks must fill the range exactly, so a missing final pad byte or leftover bytes
        // fail.
        return pos == end;
    }

    // Returns the first match, pointing into the given list; an empty type matches any type.
    static const Chunk *find(const QList<Chunk> &chunks, const QByteArray &id, const QByteArray &type = {})
    {
        for (const Chunk &chunk : chunks)
            if (chunk.id == id && (type.isEmpty() || chunk.type == type))
                return &chunk;
        return nullptr;
    }

    static QList<QByteArray> ids(const QList<Chunk> &chunks)
    {
        QList<QByteArray> list;
        for (const Chunk &chunk : chunks)
            list.append(chunk.id);
        return list;
    }

    // The 16-colour palette that every 4-bit picture must carry, entry for entry, in this order.
    static QList<QRgb> standardPalette()
    {
        return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    }

    // Compares the RGB bits only and ignores alpha.
    static bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }
    static bool isWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }

    // The mask rule shared by every sprite-like picture: the mask holds only black and white,
    // and is black wherever the picture has colour. Returns the first offending pixel.
    static QString maskCoversPicture(const QImage &sheet, QRect picture, QPoint maskOffset)
    {
        // QRect's bottom() and right() are inclusive, hence <=.
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x) {
                // The mask pixel lies in the same sheet, shifted by maskOffset from the picture
                // pixel.
                const QRgb m = sheet.pixel(QPoint(x, y) + maskOffset);
                if (!isBlack(m) && !isWhite(m))
                    return QStringLiteral("mask pixel (%1, %2) is neither black nor white").arg(x).arg(y);
                // A black picture pixel may have either mask colour; only a coloured pixel with a
                // white mask fails.
                if (!isBlack(sheet.pixel(x, y)) && !isBlack(m))
                    return QStringLiteral("picture pixel (%1, %2) has colour but its mask is white").arg(x).arg(y);
            }
        return {};
    }

    // Counts the pixels in the inclusive rectangle that pass the test.
    static int countWhere(const QImage &image, QRect rect, const std::function<bool(QRgb)> &test)
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    }

    // Yields an empty list when parsing fails, when there is more than one top-level chunk, or
    // when there is no data chunk; a trailing odd byte is dropped, and offset + 8 skips the data
    // chunk's header.
    static QList<qint16> samples(const QByteArray &wave)
    {
        QList<Chunk> top;
        QList<qint16> result;
        if (!parseChunks(wave, 0, wave.size(), top) || top.size() != 1)
            return result;
        const Chunk *data = find(top.first().children, "data");
        if (!data)
            return result;
        for (quint32 i = 0; i + 1 < data->size; i += 2)
            result.append(qint16(le16(wave, data->offset + 8 + i)));
        return result;
    }

    // The root mean square over the range [from, to); an empty range gives 0 instead of dividing
    // by zero.
    static double rms(const QList<qint16> &s, qsizetype from, qsizetype to)
    {
        double sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += double(s[i]) * s[i];
        return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
    }

    // The clip's bytes and chunk tree; each pointer stays null when its chunk was not found.
    struct Avi {
        QByteArray bytes;
        QList<Chunk> top;
        const Chunk *riff = nullptr;
        const Chunk *hdrl = nullptr;
        const Chunk *strl = nullptr;
        const Chunk *movi = nullptr;
    };
    static Avi loadAvi()
    {
        Avi avi;
        avi.bytes = ResourceCatalogue::clip(Clip::Loading);
        // On a parse failure, or with more than one top-level chunk, every pointer is left null.
        if (!parseChunks(avi.bytes, 0, avi.bytes.size(), avi.top) || avi.top.size() != 1)
            return avi;
        avi.riff = &avi.top.first();
        avi.hdrl = find(avi.riff->children, "LIST", "hdrl");
        avi.movi = find(avi.riff->children, "LIST", "movi");
        if (avi.hdrl)
            avi.strl = find(avi.hdrl->children, "LIST", "strl");
        return avi;
    }

private slots:
    void bitmapHeaders_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bits");
        // Columns: the resource number, the width and height in pixels, and the bits per pixel.
        QTest::newRow("100 logo") << 100 << 287 << 104 << 4;
        QTest::newRow("101 toolbar strip") << 101 << 150 << 60 << 4;
        QTest::newRow("102 large sprites") << 102 << 256 << 80 << 4;
        QTest::newRow("103 normal sprites") << 103 << 128 << 40 << 4;
        QTest::newRow("104 picture") << 104 << 240 << 240 << 8;
    }
    void bitmapHeaders()
    {
        QFETCH(int, number);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bits);
        const QByteArray bmp = raw(QStringLiteral("BITMAP"), number);
        // 54 bytes is the 14-byte file header plus the 40-byte info header.
        QVERIFY(bmp.size() > 54);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        // The size field at offset 2 must equal the real file size.
        QCOMPARE(qsizetype(le32(bmp, 2)), bmp.size());
        QCOMPARE(le32(bmp, 14), 40u);
        QCOMPARE(qint32(le32(bmp, 18)), width);
        // A negative height marks top-down rows, so only its magnitude is compared.
        QCOMPARE(std::abs(qint32(le32(bmp, 22))), height);
        QCOMPARE(int(le16(bmp, 28)), bits);
        QCOMPARE(le32(bmp, 30), 0u); // uncompressed
        const quint32 used = le32(bmp, 46);
        // A colours-used value of zero means a full palette: 4 bits gives 16 entries and 8 bits
        // gives 256.
        const quint32 entries = used ? used : (1u << bits);
        QCOMPARE(entries, 1u << bits);
        // The pixels must start right after the palette: for 4 bits, 54 + 4 × 16 = 118.
        QCOMPARE(le32(bmp, 10), 54u + 4u * entries);

        // A palette of the full size for the depth; 16-colour pictures use the standard one.
        QList<QRgb> palette;
        for (quint32 i = 0; i < entries; ++i) {
            const qsizetype at = 54 + 4 * qsizetype(i);
            // Palette entries are stored as blue, green, red and a reserved byte.
            palette.append(qRgb(uchar(bmp[at + 2]), uchar(bmp[at + 1]), uchar(bmp[at])));
        }
        if (bits == 4)
            QCOMPARE(palette, standardPalette());
        else
            QVERIFY(QSet<QRgb>(palette.begin(), palette.end()).size() > 16);

        // The catalogue's decoded image must have the size given in the header.
        const QImage image = ResourceCatalogue::picture(static_cast<Picture>(number));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(width, height));
    }

    void spriteSheets_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("cellHeight");
        // Each sheet is four cells wide and two rows high: three colour cells and then the mask
        // cell.
        QTest::newRow("102 large") << 102 << 64 << 40;
        QTest::newRow("103 normal") << 103 << 32 << 20;
    }
    // Each colour cell is the exact complement of its row's mask, so one mask serves all three
    // colours: black on every coloured pixel, white on every black one.
    void spriteSheets()
    {
        QFETCH(int, number);
        QFETCH(int, cellWidth);
        QFETCH(int, cellHeight);
        const QImage sheet = ResourceCatalogue::picture(static_cast<Picture>(number));
        // For the large sheet, 4 × 64 by 2 × 40 gives the 256 × 80 checked in bitmapHeaders.
        QCOMPARE(sheet.size(), QSize(4 * cellWidth, 2 * cellHeight));
        // The outline colour expected in each of the three colour cells, indexed by cell column.
        const QRgb outlines[] = {qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(255, 0, 255)};
        for (int row = 0; row < 2; ++row) {
            const int top = row * cellHeight;
            // The mask is the fourth cell of each row, shared by all three colour cells.
            const int maskX = 3 * cellWidth;
            for (int colour = 0; colour < 3; ++colour) {
                const int left = colour * cellWidth;
                int coloured = 0;
                for (int y = 0; y < cellHeight; ++y)
                    for (int x = 0; x < cellWidth; ++x) {
                        const QRgb p = sheet.pixel(left + x, top + y);
                        const QRgb m = sheet.pixel(maskX + x, top + y);
                        // A black picture pixel needs a white mask and any other pixel needs a
                        // black mask.
                        if (!(isBlack(p) ? isWhite(m) : isBlack(m)))
                            QFAIL(qPrintable(
                                QStringLiteral("row %1 colour %2: pixel (%3, %4) is not the mask's complement")
                                    .arg(row)
                                    .arg(colour)
                                    .arg(x)
                                    .arg(y)));
                        coloured += isBlack(p) ? 0 : 1;
                    }
                // Rules out a blank colour cell, which would pass the complement check trivially.
                QVERIFY(coloured > 0);
                const QRect cell(left, top, cellWidth, cellHeight);
                QVERIFY2(countWhere(sheet, cell,
                                    [&](QRgb c) { return (c & 0xffffff) == (outlines[colour] & 0xffffff); })
                             > 0,
                         "the colour cell lacks its outline colour");
                // The floor is chequered grey.
                QVERIFY(
                    countWhere(sheet, cell, [](QRgb c) { return (c & 0xffffff) == (qRgb(128, 128, 128) & 0xffffff); })
                    > 0);
            }
            // Half-transparent floor: mask pixels that let the background through between
            // four opaque neighbours, the chequer of the shadow.
            int chequer = 0;
            // Only interior pixels are checked, so all four neighbours stay inside the cell.
            for (int y = 1; y < cellHeight - 1; ++y)
                for (int x = 1; x < cellWidth - 1; ++x) {
                    const int mx = maskX + x;
                    const int my = top + y;
                    chequer += isWhite(sheet.pixel(mx, my)) && isBlack(sheet.pixel(mx - 1, my))
                        && isBlack(sheet.pixel(mx + 1, my)) && isBlack(sheet.pixel(mx, my - 1))
                        && isBlack(sheet.pixel(mx, my + 1));
                }
            QVERIFY2(chequer >= 10, "the mask has no chequered floor");
        }
        // The intact bubble's body is see-through in its middle.
        QVERIFY(isWhite(sheet.pixel(3 * cellWidth + cellWidth / 2, cellHeight / 2)));
        // The popped bubble is a different picture from the intact one.
        QVERIFY(sheet.copy(3 * cellWidth, 0, cellWidth, cellHeight)
                != sheet.copy(3 * cellWidth, cellHeight, cellWidth, cellHeight));
    }

    void pictureMasks_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPoint>("maskOffset");
        // The toolbar strip holds five 30 × 30 symbols on its top row, each with its mask 30
        // pixels below.
        for (int i = 0; i < 5; ++i)
            QTest::addRow("101 symbol %d", i) << 101 << QRect(30 * i, 0, 30, 30) << QPoint(0, 30);
        // The logo's 104 rows are 52 rows of lettering over 52 rows of mask.
        QTest::newRow("100 logo") << 100 << QRect(0, 0, 287, 52) << QPoint(0, 52);
    }
    // Masks are black wherever the picture has colour, and every picture has some colour.
    void pictureMasks()
    {
        QFETCH(int, number);
        QFETCH(QRect, picture);
        QFETCH(QPoint, maskOffset);
        const QImage sheet = ResourceCatalogue::picture(static_cast<Picture>(number));
        QVERIFY(!sheet.isNull());
        const QString problem = maskCoversPicture(sheet, picture, maskOffset);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Both halves must be non-trivial: the picture needs some colour and the mask needs some
        // white.
        QVERIFY(countWhere(sheet, picture, [](QRgb c) { return !isBlack(c); }) > 0);
        QVERIFY(countWhere(sheet, picture.translated(maskOffset), [](QRgb c) { return isWhite(c); }) > 0);
    }

    // The logo's mask is larger than its lettering (outline and shadow), and the lettering is red.
    void logoOutlineAndColour()
    {
        const QImage logo = ResourceCatalogue::picture(Picture::Logo);
        QCOMPARE(logo.size(), QSize(287, 104));
        const QRect top(0, 0, 287, 52);
        // The coloured pixels of the top half are compared with the opaque (black) pixels of the
        // mask half.
        const int lettering = countWhere(logo, top, [](QRgb c) { return !isBlack(c); });
        const int opaque = countWhere(logo, top.translated(0, 52), [](QRgb c) { return isBlack(c); });
        QVERIFY(lettering > 500);
        // The mask needs more than 5/4 of the lettering: with 600 lettered pixels, at least 751
        // opaque ones.
        QVERIFY2(opaque > lettering * 5 / 4, "the mask is not larger than the lettering");
        // Red means a red channel of 128 or more with no green or blue, and every coloured pixel
        // must qualify.
        const int red = countWhere(logo, top, [](QRgb c) { return qRed(c) >= 128 && qGreen(c) == 0 && qBlue(c) == 0; });
        QVERIFY2(red == lettering, "the lettering is not all red");
        // The lettering's mask spills over below and to the right: the drop shadow.
        int shadow = 0;
        // Counts coloured pixels whose point two to the right and two down is opaque in the mask
        // but black in the picture.
        for (int y = 0; y + 2 < 52; ++y)
            for (int x = 0; x + 2 < 287; ++x)
                shadow += !isBlack(logo.pixel(x, y)) && isBlack(logo.pixel(x + 2, y + 52 + 2))
                    && isBlack(logo.pixel(x + 2, y + 2));
        QVERIFY(shadow > 0);
    }

    void cursors_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QPoint>("hotSpot");
        // The hot spot expected for each cursor, in pixels from its top left.
        QTest::newRow("200 index finger") << 200 << QPoint(15, 3);
        QTest::newRow("201 thumb") << 201 << QPoint(15, 4);
        QTest::newRow("202 pointing hand") << 202 << QPoint(6, 1);
    }
    void cursors()
    {
        QFETCH(int, number);
        QFETCH(QPoint, hotSpot);
        const QByteArray cur = raw(QStringLiteral("CURSOR"), number);
        // 6 bytes of header plus one 16-byte directory entry make 22, followed by at least a
        // 40-byte info header.
        QVERIFY(cur.size() >= 22 + 40);
        // The header words are reserved (0), type and image count; the next two bytes are the
        // width and height.
        QCOMPARE(le16(cur, 0), quint16(0));
        QCOMPARE(le16(cur, 2), quint16(2)); // a cursor, not an icon
        QCOMPARE(le16(cur, 4), quint16(1));
        QCOMPARE(uchar(cur[6]), uchar(32));
        QCOMPARE(uchar(cur[7]), uchar(32));
        // The hot spot the catalogue reads from the header must match the table.
        QCOMPARE(ResourceCatalogue::cursorHotSpot(cur), hotSpot);
        const quint32 imageAt = le32(cur, 18);
        // The image's offset plus its size must reach exactly the end of the file.
        QCOMPARE(qsizetype(imageAt + le32(cur, 14)), cur.size());
        // The info header's height is doubled, 2 × 32, because the colour rows are followed by the
        // AND rows.
        QCOMPARE(le32(cur, imageAt + 8), 64u);         // colour rows and AND rows
        QCOMPARE(le16(cur, imageAt + 14), quint16(1)); // two colours

        // Qt's own CUR reader must decode the file too.
        const QImage image = QImage::fromData(cur, "CUR");
        QVERIFY2(!image.isNull(), "Qt cannot read the cursor");
        QCOMPARE(image.size(), QSize(32, 32));
        int black = 0, white = 0, clear = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = image.pixel(x, y);
                // Transparency is tested first, so a transparent pixel counts as clear whatever
                // its colour bits.
                if (qAlpha(c) == 0)
                    ++clear;
                else if (isBlack(c))
                    ++black;
                else if (isWhite(c))
                    ++white;
                else
                    QFAIL("a cursor pixel is neither black, white nor transparent");
            }
        QVERIFY(black > 0 && white > 0 && clear > 0);
        // The hot spot sits on the top edge of the fingertip.
        QVERIFY(qAlpha(image.pixel(hotSpot)) != 0);
        // The pixel just above must be transparent; every row in the table has y of at least 1, so
        // this stays inside the image.
        QCOMPARE(qAlpha(image.pixel(hotSpot - QPoint(0, 1))), 0);

        // The cursor built by the catalogue must carry the same hot spot and a 32 × 32 pixmap.
        const QCursor cursor = ResourceCatalogue::pointer(static_cast<Pointer>(number));
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), hotSpot);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    }

    void icons_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<int>>("bits");
        // The directory entries, in order, with their sizes and bit depths.
        QTest::newRow("1 application") << 1 << QList<QSize>{{32, 32}, {32, 32}, {16, 16}} << QList<int>{4, 1, 4};
        QTest::newRow("300 light bulb") << 300 << QList<QSize>{{32, 32}} << QList<int>{4};
    }
    void icons()
    {
        QFETCH(int, number);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<int>, bits);
        const QByteArray ico = raw(QStringLiteral("ICON"), number);
        QCOMPARE(le16(ico, 2), quint16(1));
        QCOMPARE(int(le16(ico, 4)), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            // Directory entries are 16 bytes each and follow the 6-byte header.
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(QSize(uchar(ico[entry]), uchar(ico[entry + 1])), sizes[i]);
            // The colour-count byte: 16 for 4 bits, 2 for 1 bit.
            QCOMPARE(int(uchar(ico[entry + 2])), 1 << bits[i]); // colour count
            const quint32 imageAt = le32(ico, entry + 12);
            // Each image's offset plus its size must stay within the file.
            QVERIFY(imageAt + le32(ico, entry + 8) <= quint32(ico.size()));
            // The bit count at offset 14 of each image's info header must agree with the
            // directory.
            QCOMPARE(int(le16(ico, imageAt + 14)), bits[i]);
        }

        QFile file(ResourceCatalogue::resourcePath(QStringLiteral("ICON"), number));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Qt's ICO reader must find the same number of images and decode each one at its listed
        // size.
        QImageReader reader(&file, "ICO");
        QCOMPARE(reader.imageCount(), int(sizes.size()));
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), sizes[i]);
        }

        const QIcon icon = ResourceCatalogue::icon(static_cast<Icon>(number));
        QVERIFY(!icon.isNull());
        // The QIcon must offer every listed size.
        for (const QSize &size : sizes)
            QVERIFY(icon.availableSizes().contains(size));
    }

    // Icon 1 is a light grey tile: that colour covers most of its 16-colour images.
    void applicationIconIsAGreyTile()
    {
        QFile file(ResourceCatalogue::resourcePath(QStringLiteral("ICON"), 1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QImageReader reader(&file, "ICO");
        // Images 0 and 2 are the 4-bit ones listed in icons_data.
        for (int i : {0, 2}) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            const int grey = countWhere(image, image.rect(), [](QRgb c) {
                return qAlpha(c) == 255 && (c & 0xffffff) == (qRgb(192, 192, 192) & 0xffffff);
            });
            // Grey must cover more than a third of the pixels: more than 341 of a 32 × 32 image's
            // 1024.
            QVERIFY2(grey * 3 > image.width() * image.height(), qPrintable(QString::number(i)));
        }
    }

    void waves_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("fileBytes");
        QTest::addColumn<int>("dataBytes");
        // The total file size and the data body size; the 46 bytes between them are the 12-byte
        // RIFF header, an 18-byte fmt body with its 8-byte header, and the 8-byte data header.
        QTest::newRow("400 pop") << 400 << 7652 << 7606;
        QTest::newRow("401 crackle") << 401 << 35120 << 35074;
    }
    void waves()
    {
        QFETCH(int, number);
        QFETCH(int, fileBytes);
        QFETCH(int, dataBytes);
        const QByteArray wave = ResourceCatalogue::data(number, QStringLiteral("SOUND"));
        QCOMPARE(int(wave.size()), fileBytes);
        QList<Chunk> top;
        QVERIFY2(parseChunks(wave, 0, wave.size(), top), "chunk sizes run past the file");
        QCOMPARE(top.size(), 1);
        const Chunk &riff = top.first();
        QCOMPARE(riff.id, QByteArray("RIFF"));
        QCOMPARE(riff.type, QByteArray("WAVE"));
        // The RIFF size excludes its own 8-byte header.
        QCOMPARE(qsizetype(riff.size), wave.size() - 8);
        // There must be exactly these two chunks, in this order.
        QCOMPARE(ids(riff.children), (QList<QByteArray>{"fmt ", "data"}));

        const Chunk &fmt = riff.children[0];
        const qsizetype f = fmt.offset + 8;
        // PCM format; the extended 18-byte form must say it carries no extra bytes.
        QVERIFY(fmt.size == 16 || (fmt.size == 18 && le16(wave, f + 16) == 0));
        QCOMPARE(le16(wave, f), quint16(1));     // PCM
        QCOMPARE(le16(wave, f + 2), quint16(1)); // mono
        // 22050 samples a second; the byte rate of 44100 is 22050 × 2 bytes per 16-bit mono block.
        QCOMPARE(le32(wave, f + 4), 22050u);
        QCOMPARE(le32(wave, f + 8), 44100u);
        QCOMPARE(le16(wave, f + 12), quint16(2)); // block alignment
        QCOMPARE(le16(wave, f + 14), quint16(16));
        QCOMPARE(int(riff.children[1].size), dataBytes);
    }

    // The pop is a burst: loudest within its first few milliseconds, then a fast noisy decay.
    void popIsASharpTransient()
    {
        const QList<qint16> s = samples(ResourceCatalogue::data(400, QStringLiteral("SOUND")));
        // 7606 data bytes make 3803 16-bit samples.
        QCOMPARE(s.size(), 7606 / 2);
        const auto peak = std::max_element(s.begin(), s.end(),
                                           [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
        QVERIFY(std::abs(*peak) > 16000);
        // The peak must fall within the first 220 samples, which is 10 ms.
        QVERIFY2(peak - s.begin() < 22050 / 100, "the loudest moment is not at the start");
        const qsizetype burst = 22050 / 50; // 20 ms
        // The first 20 ms (441 samples) must carry more than eight times the RMS of everything
        // from 40 ms onwards; the stretch between is not counted.
        QVERIFY(rms(s, 0, burst) > 8 * rms(s, burst * 2, s.size()));
        // Noise, not a tone: the waveform changes sign thousands of times a second in the burst.
        int crossings = 0;
        // More than 40 sign changes in 20 ms is over 2000 per second.
        for (qsizetype i = 1; i < burst; ++i)
            crossings += (s[i - 1] < 0) != (s[i] < 0);
        QVERIFY(crossings > 40);
        // The sound must end on silence.
        QCOMPARE(s.last(), qint16(0));
    }

    // The crackle keeps popping all through its 0.8 s, at uneven strength.
    void crackleIsARunOfPops()
    {
        const QList<qint16> s = samples(ResourceCatalogue::data(401, QStringLiteral("SOUND")));
        QCOMPARE(s.size(), 35074 / 2);
        // 22050 / 20 truncates to 1102 samples per window.
        const qsizetype window = 22050 / 20; // 50 ms
        QList<int> peaks;
        // A window is taken only if at least half a window (551 samples) remains after it, so a
        // short tail is not judged.
        for (qsizetype from = 0; from + window <= s.size() - window / 2; from += window) {
            int peak = 0;
            for (qsizetype i = from; i < from + window; ++i)
                peak = std::max(peak, std::abs(int(s[i])));
            peaks.append(peak);
        }
        // At least 14 windows, which is 700 ms.
        QVERIFY(peaks.size() >= 14);
        for (qsizetype i = 0; i < peaks.size(); ++i)
            QVERIFY2(peaks[i] > 2000, qPrintable(QStringLiteral("silent around %1 ms").arg(i * 50)));
        const auto [low, high] = std::minmax_element(peaks.begin(), peaks.end());
        // The loudest window must peak at more than twice the quietest.
        QVERIFY(*high > 2 * *low);
        // Many separate pops: a millisecond at least twice as loud as the two before it.
        QList<int> envelope;
        // 22-sample blocks of about 1 ms each; a trailing partial block is dropped.
        for (qsizetype from = 0; from + 22 <= s.size(); from += 22) {
            int peak = 0;
            for (qsizetype i = from; i < from + 22; ++i)
                peak = std::max(peak, std::abs(int(s[i])));
            envelope.append(peak);
        }
        int onsets = 0;
        // An onset is a block above 2000 that is more than twice the louder of the two blocks
        // before it.
        for (qsizetype i = 2; i < envelope.size(); ++i)
            onsets += envelope[i] > 2000 && envelope[i] > 2 * std::max(envelope[i - 1], envelope[i - 2]);
        QVERIFY2(onsets >= 40, qPrintable(QString::number(onsets)));
    }

    void aviRiffLayout()
    {
        const Avi avi = loadAvi();
        // The clip's exact byte size.
        QCOMPARE(avi.bytes.size(), qsizetype(8296));
        QVERIFY2(avi.riff, "the chunk sizes do not add up");
        QCOMPARE(avi.riff->id, QByteArray("RIFF"));
        QCOMPARE(avi.riff->type, QByteArray("AVI "));
        QCOMPARE(qsizetype(avi.riff->size), avi.bytes.size() - 8);
        QVERIFY(avi.hdrl && avi.strl && avi.movi);
        // The header list must be the RIFF's first child.
        QCOMPARE(avi.riff->children.first().id, QByteArray("LIST"));
        QCOMPARE(avi.riff->children.first().type, QByteArray("hdrl"));
        // The index follows the frames.
        qsizetype movi = -1, idx1 = -1;
        // Records where movi and idx1 sit among the RIFF's children, so their order can be
        // checked.
        for (qsizetype i = 0; i < avi.riff->children.size(); ++i) {
            if (avi.riff->children[i].type == "movi")
                movi = i;
            if (avi.riff->children[i].id == "idx1")
                idx1 = i;
        }
        QVERIFY(movi >= 0);
        QVERIFY(idx1 > movi);
        // The stream list must contain a strn chunk.
        QVERIFY(find(avi.strl->children, "strn"));
    }

    void aviHeaders()
    {
        const Avi avi = loadAvi();
        QVERIFY(avi.hdrl && avi.strl);
        const Chunk *avih = find(avi.hdrl->children, "avih");
        QVERIFY(avih);
        QCOMPARE(avih->size, 56u);
        // The main header's fields sit at fixed offsets after its 8-byte chunk header.
        const qsizetype h = avih->offset + 8;
        QCOMPARE(le32(avi.bytes, h), 50000u);      // microseconds per frame
        QCOMPARE(le32(avi.bytes, h + 12), 0x810u); // has index, trust chunk type
        QCOMPARE(le32(avi.bytes, h + 16), 4u);     // frames
        QCOMPARE(le32(avi.bytes, h + 24), 1u);     // streams
        QCOMPARE(le32(avi.bytes, h + 32), 32u);
        QCOMPARE(le32(avi.bytes, h + 36), 32u);

        const Chunk *strh = find(avi.strl->children, "strh");
        QVERIFY(strh);
        const qsizetype s = strh->offset + 8;
        QCOMPARE(avi.bytes.mid(s, 4), QByteArray("vids"));
        QCOMPARE(le32(avi.bytes, s + 20), 1u);  // scale
        // A rate over scale of 20 / 1 means 20 frames a second, which agrees with the 50000 µs per
        // frame above.
        QCOMPARE(le32(avi.bytes, s + 24), 20u); // rate
        QCOMPARE(le32(avi.bytes, s + 32), 4u);  // length

        const Chunk *strf = find(avi.strl->children, "strf");
        QVERIFY(strf);
        // A 40-byte info header followed by a full 256-entry palette.
        QVERIFY(strf->size >= 40 + 4 * 256);
        const qsizetype b = strf->offset + 8;
        QCOMPARE(le32(avi.bytes, b), 40u);
        QCOMPARE(le32(avi.bytes, b + 4), 32u);
        QCOMPARE(le32(avi.bytes, b + 8), 32u);
        // One byte per pixel, indexing the palette.
        QCOMPARE(le16(avi.bytes, b + 14), quint16(8));
        QCOMPARE(le32(avi.bytes, b + 16), 0u); // BI_RGB
        const quint32 used = le32(avi.bytes, b + 32);
        QVERIFY(used == 0 || used == 256);
        // Palette entry 254, which the frames use for their top-left pixel.
        const qsizetype cyan = b + 40 + 4 * 254;
        QCOMPARE(avi.bytes.mid(cyan, 3), QByteArray("\xff\xff\x00", 3)); // blue, green, red
    }

    void aviFramesAndIndex()
    {
        const Avi avi = loadAvi();
        QVERIFY(avi.movi && avi.strl);
        // Exactly four frame chunks, all belonging to stream 00.
        QCOMPARE(ids(avi.movi->children), (QList<QByteArray>{"00db", "00db", "00db", "00db"}));
        const Chunk *strf = find(avi.strl->children, "strf");
        QVERIFY(strf);
        // The palette starts right after the 40-byte info header inside strf.
        const qsizetype palette = strf->offset + 8 + 40;
        QList<QByteArray> frames;
        for (const Chunk &frame : avi.movi->children) {
            // One byte per pixel; 32-byte rows are already a multiple of 4, so the rows carry no
            // padding.
            QCOMPARE(frame.size, 32u * 32u);
            const QByteArray pixels = avi.bytes.mid(frame.offset + 8, frame.size);
            // Rows are stored bottom-up: the top-left pixel opens the last row.
            QCOMPARE(uchar(pixels[31 * 32]), uchar(254));
            // The pump is red.
            int red = 0;
            for (char index : pixels) {
                // Each byte indexes a blue, green, red, reserved palette entry; a strongly red
                // entry needs red of at least 200 with green and blue below 80.
                const qsizetype at = palette + 4 * uchar(index);
                red += uchar(avi.bytes[at + 2]) >= 200 && uchar(avi.bytes[at + 1]) < 80 && uchar(avi.bytes[at]) < 80;
            }
            QVERIFY(red > 20);
            frames.append(pixels);
        }
        // Each frame must differ from the one before it.
        for (qsizetype i = 1; i < frames.size(); ++i)
            QVERIFY2(frames[i] != frames[i - 1], "the clip does not move");

        const Chunk *idx1 = find(avi.riff->children, "idx1");
        QVERIFY(idx1);
        // Four 16-byte index entries, one per frame.
        QCOMPARE(idx1->size, 4u * 16u);
        const qsizetype moviTag = avi.movi->offset + 8;
        for (int i = 0; i < 4; ++i) {
            const qsizetype entry = idx1->offset + 8 + 16 * i;
            QCOMPARE(avi.bytes.mid(entry, 4), QByteArray("00db"));
            QVERIFY(le32(avi.bytes, entry + 4) & 0x10); // key frame
            // Index offsets count from the movi list's type tag, so the first frame, which follows
            // the tag directly, is at offset 4.
            const qsizetype target = moviTag + le32(avi.bytes, entry + 8);
            QCOMPARE(target, avi.movi->children[i].offset);
            // Each entry's size must be the 1024 bytes of one 32 × 32 frame.
            QCOMPARE(le32(avi.bytes, entry + 12), 1024u);
        }
    }
};

// QCursor, QIcon and QPixmap need a GUI application, so the GUI-less main is not used here.
QTEST_MAIN(TestAssets)
#include "test_assets.moc"
