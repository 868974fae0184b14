/*
 * Tests AviClip::parse on the program's own loading clip, on AviBuilder clips of valid shapes, and
 * on a broad set of broken ones. For valid clips, the test checks size, frame count, interval and
 * every pixel's palette index. Broken clips must give no value. Helpers patch one size or format
 * field, or rename a tag, in an otherwise well-formed clip. The last three tests cut the clip at
 * every length and damage it at random. They require either refusal or a result whose counts and
 * sizes stay in range.
 */
#include "resources/ResourceCatalogue.h"
#include "startup/AviBuilder.h"
#include "startup/AviClip.h"

#include <QtTest>
#include <climits>
#include <random>

class TestAviClip : public QObject {
    Q_OBJECT
private slots:
    void readsTheProgramsClip();
    void decodesWellFormedClips_data();
    void decodesWellFormedClips();
    void keysOutTheTopLeftColour();
    void refusesBrokenClips_data();
    void refusesBrokenClips();
    void refusesEveryTruncation();
    void refusesEveryCutWithAMatchingRiffSize();
    void survivesRandomDamage();
};

namespace {
// Overwrites the size field of the first chunk or list with this tag in a default clip.
QByteArray withSize(const char *tag, quint32 size)
{
    QByteArray clip = AviBuilder().build();
    AviBuilder::patch32(clip, AviBuilder::sizeFieldOf(clip, tag), size);
    return clip;
}

// field is a byte offset into the strf data: 4 is the width, 8 the height, 14 the bit count, 16
// the compression, 32 the colours used, and from 40 on the palette.
QByteArray withFormatField(qsizetype field, quint32 value)
{
    QByteArray clip = AviBuilder().build();
    AviBuilder::patch32(clip, AviBuilder::fieldOf(clip, "strf", field), value);
    return clip;
}

QByteArray renamed(const char *from, const char *to)
{
    // QByteArray::replace changes every occurrence, so a tag that appears several times, such as
    // 00db, is renamed everywhere.
    return AviBuilder().build().replace(from, to);
}

// Compares each frame's palette indices with the builder's formula. The builder must have the
// clip's width, height, frame count and row order.
void verifyPixels(const AviClip &clip, const AviBuilder &builder)
{
    for (int f = 0; f < builder.frameCount; ++f) {
        const QImage &frame = clip.frames().at(f);
        for (int y = 0; y < builder.height; ++y) {
            for (int x = 0; x < builder.width; ++x)
                QCOMPARE(frame.pixelIndex(x, y), builder.pixelIndex(x, y, f));
        }
    }
}
}

void TestAviClip::readsTheProgramsClip()
{
    // The built-in loading clip has the shape of a default AviBuilder: 4 frames of 32 by 32
    // pixels, at 50 ms each.
    const auto clip = AviClip::parse(ResourceCatalogue::clip(Clip::Loading));
    QVERIFY(clip.has_value());
    QCOMPARE(clip->frameCount(), 4);
    QCOMPARE(clip->frameSize(), QSize(32, 32));
    QCOMPARE(clip->frameIntervalMs(), 50);
    const QImage &first = clip->frames().first();
    QCOMPARE(first.pixelIndex(0, 0), 254);
    // The transparent colour is the palette entry of the top-left pixel.
    QCOMPARE(clip->transparentColor(), first.color(254));
}

void TestAviClip::decodesWellFormedClips_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("topDown");

    // Each row takes the shape from its own builder, and the interval expected from the builder's
    // timing fields.
    auto row = [](const char *name, AviBuilder b, int interval, const QByteArray &tail = {}) {
        QTest::newRow(name) << b.build() + tail << b.width << b.height << b.frameCount << interval << b.topDown;
    };
    row("the gauge's clip shape", AviBuilder(), 50);
    AviBuilder b;
    b.withIndex = false;
    row("without an index", b, 50);
    // Zero bytes past the end given by the RIFF size must be ignored.
    row("zeros after the clip, as in a rounded-up resource", AviBuilder(), 50, QByteArray(408, '\0'));
    b = AviBuilder();
    b.width = 30;
    b.height = 7;
    // Width 30 is padded to a stride of 32, so the last two bytes of each row are not pixels.
    row("rows padded to four bytes", b, 50);
    b = AviBuilder();
    b.topDown = true;
    row("stored top row first", b, 50);
    b = AviBuilder();
    b.microSecPerFrame = 0;
    b.rate = 10;
    // With no main-header time, the interval comes from scale over rate: 1/10 s is 100 ms.
    row("rate and scale when the main header has no time", b, 100);
    b.rate = 30;
    // 1/30 s is 33.3 ms, which rounds to 33.
    row("a third of a tenth of a second rounds", b, 33);
    b.rate = 1;
    b.scale = 0xFFFFFFFF;
    // 0xFFFFFFFF seconds per frame is far beyond the milliseconds an int can hold, so the interval
    // is clamped to INT_MAX.
    row("an absurd time is held within a timer's range", b, INT_MAX);
    b = AviBuilder();
    b.coloursUsed = 16;
    b.paletteEntries = 16;
    b.frameCount = 1;
    row("a short palette that says so", b, 50);
}

void TestAviClip::decodesWellFormedClips()
{
    QFETCH(QByteArray, data);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frames);
    QFETCH(int, intervalMs);
    QFETCH(bool, topDown);
    const auto clip = AviClip::parse(data);
    QVERIFY(clip.has_value());
    QCOMPARE(clip->frameCount(), frames);
    QCOMPARE(clip->frameSize(), QSize(width, height));
    QCOMPARE(clip->frameIntervalMs(), intervalMs);
    AviBuilder builder;
    builder.width = width;
    builder.height = height;
    builder.frameCount = frames;
    builder.topDown = topDown;
    verifyPixels(*clip, builder);
    // The decoded frame must have a 256-colour table even when the file's palette is shorter.
    // Entry 7 lies within every palette written here.
    QCOMPARE(clip->frames().first().colorCount(), 256);
    QCOMPARE(clip->frames().first().color(7), AviBuilder::paletteColour(7));
}

void TestAviClip::keysOutTheTopLeftColour()
{
    AviBuilder builder;
    QByteArray data = builder.build();
    // Give another palette entry the key colour: keying goes by colour, not by index.
    const int twin = builder.pixelIndex(1, 0, 0);
    // Palette entries start at offset 40 of the format data, four bytes each.
    const qsizetype entry = AviBuilder::fieldOf(data, "strf", 40 + 4 * twin);
    // Written little-endian, the key's RGB with a zero top byte lands in the blue, green, red,
    // zero order the palette uses.
    AviBuilder::patch32(data, entry, AviBuilder::paletteColour(AviBuilder::KeyIndex) & RGB_MASK);
    const auto clip = AviClip::parse(data);
    QVERIFY(clip.has_value());
    QCOMPARE(clip->transparentColor(), AviBuilder::paletteColour(AviBuilder::KeyIndex));
    const QList<QImage> keyed = clip->transparentFrames();
    QCOMPARE(keyed.size(), 4);
    for (const QImage &frame : keyed) {
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(frame.pixel(31, 31)), 0);
    }
    // Pixel (1, 0) uses the twin index, so it is keyed out as well, by matching colour.
    QCOMPARE(qAlpha(keyed.first().pixel(1, 0)), 0);
    const QRgb solid = keyed.first().pixel(2, 0);
    // Pixel (2, 0) keeps its palette colour and stays opaque.
    QCOMPARE(solid, AviBuilder::paletteColour(builder.pixelIndex(2, 0, 0)));
}

void TestAviClip::refusesBrokenClips_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("no data") << QByteArray();
    QTest::newRow("not RIFF") << renamed("RIFF", "RIFX");
    QTest::newRow("a wave file") << renamed("AVI ", "WAVE");
    // A size of 3 leaves no room for the 4-byte form type.
    QTest::newRow("RIFF size below its form type") << withSize("RIFF", 3);
    for (const char *tag : {"RIFF", "hdrl", "avih", "strl", "strh", "strf", "strn", "movi", "00db", "idx1"}) {
        // Each tag gets sizes at the top of the signed and unsigned 32-bit ranges. It also gets
        // the whole clip's length, which runs past the end from wherever the field sits.
        for (quint32 size : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, quint32(AviBuilder().build().size())})
            QTest::addRow("%s size %u", tag, size) << withSize(tag, size);
    }
    const std::pair<const char *, std::pair<qsizetype, quint32>> fields[] = {
        {"width 0", {4, 0}},
        {"height 0", {8, 0}},
        {"negative width", {4, quint32(-1)}},
        {"width past the limit", {4, AviClip::MaxDimension + 1}},
        {"height past the limit", {8, AviClip::MaxDimension + 1}},
        {"top-down height past the limit", {8, quint32(-(AviClip::MaxDimension + 1))}},
        {"largest width", {4, 0x7FFFFFFF}},
        {"smallest height", {8, 0x80000000}},
        {"more rows than the frames hold", {8, 33}},
        {"24 bits a pixel", {14, 24}},
        {"run-length compressed", {16, 1}},
        {"header size past the chunk", {0, 0xFFFFFFFF}},
        {"header size too small", {0, 12}},
        {"more colours than a palette has", {32, 300}},
    };
    for (const auto &[name, field] : fields)
        QTest::newRow(name) << withFormatField(field.first, field.second);
    QTest::newRow("no header list") << renamed("hdrl", "hdrX");
    QTest::newRow("no main header") << renamed("avih", "aviX");
    QTest::newRow("no stream format") << renamed("strf", "strX");
    QTest::newRow("no video stream") << renamed("vids", "auds");
    // This renames both the frame chunks and their index entries, so no chunk belongs to stream
    // 00.
    QTest::newRow("frames of another stream") << renamed("00db", "01db");
    AviBuilder b;
    b.withMovi = false;
    QTest::newRow("no movi list") << b.build();
    b = AviBuilder();
    b.frameCount = 0;
    QTest::newRow("no frames") << b.build();
    b = AviBuilder();
    b.paletteEntries = 100;
    // 100 entries with coloursUsed at 0, which implies a full 256-entry palette.
    QTest::newRow("palette too short") << b.build();
    b.coloursUsed = 16;
    b.paletteEntries = 8;
    // coloursUsed claims 16 entries, but only 8 follow.
    QTest::newRow("palette shorter than its count") << b.build();
    b = AviBuilder();
    b.microSecPerFrame = 0;
    b.rate = 0;
    // Both the main-header time and the rate are zero, leaving nothing to time the frames by.
    QTest::newRow("no frame rate") << b.build();
    b.rate = 20;
    b.scale = 0;
    QTest::newRow("no frame scale") << b.build();
}

void TestAviClip::refusesBrokenClips()
{
    QFETCH(QByteArray, data);
    QVERIFY(!AviClip::parse(data).has_value());
}

void TestAviClip::refusesEveryTruncation()
{
    const QByteArray whole = AviBuilder().build();
    // Every prefix, from empty to one byte short, must be refused, whatever part of the clip it
    // cuts through.
    for (qsizetype length = 0; length < whole.size(); ++length)
        QVERIFY2(!AviClip::parse(whole.left(length)).has_value(), qPrintable(QString::number(length)));
}

void TestAviClip::refusesEveryCutWithAMatchingRiffSize()
{
    const QByteArray whole = AviBuilder().build();
    // Cut just before the optional index, what is left is still a whole clip.
    const qsizetype indexStart = whole.indexOf("idx1");
    for (qsizetype length = 12; length < whole.size(); ++length) {
        QByteArray cut = whole.left(length);
        // The RIFF size is rewritten to match the cut, so the RIFF bound cannot be why a cut is
        // refused. Only the inner chunks' own sizes can be.
        AviBuilder::patch32(cut, 4, quint32(length - 8));
        const bool parsed = AviClip::parse(cut).has_value();
        // Only the cut at indexStart leaves a complete clip: the header and movi lists are whole,
        // and only idx1 is gone.
        QVERIFY2(parsed == (length == indexStart), qPrintable(QString::number(length)));
    }
}

void TestAviClip::survivesRandomDamage()
{
    const QByteArray whole = AviBuilder().build();
    // The fixed seed makes the 3000 rounds repeatable.
    std::mt19937 random(20250611);
    std::uniform_int_distribution<qsizetype> position(0, whole.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = whole;
        // Mostly the headers: that is where a wrong byte can mislead the reader.
        const qsizetype limit = round % 2 ? whole.size() : whole.indexOf("movi") + 16;
        // One to six bytes are changed per round, cycling with the round number.
        for (int n = 0; n < 1 + round % 6; ++n)
            damaged[position(random) % limit] = char(byte(random));
        const auto clip = AviClip::parse(damaged);
        // Refusal is always allowed. An accepted clip must hold in-range counts, interval and
        // sizes.
        if (!clip)
            continue;
        QVERIFY(clip->frameCount() >= 1);
        QVERIFY(clip->frameIntervalMs() >= 1);
        QVERIFY(clip->frameSize().width() <= AviClip::MaxDimension);
        QVERIFY(clip->frameSize().height() <= AviClip::MaxDimension);
        // Each frame's image size must match the reported frame size.
        for (const QImage &frame : clip->frames())
            QCOMPARE(frame.size(), clip->frameSize());
    }
}

QTEST_GUILESS_MAIN(TestAviClip)
#include "test_AviClip.moc"
