/*
 * Checks how BubbleSprites builds bubble pictures from a sheet of cells. In each row the fourth
 * cell is a mask and the first three hold the white, blue and pink pictures, and the rows hold
 * state 0 and state 1. Every output pixel is the background ANDed with the mask pixel, XORed with
 * the colour pixel, then made opaque. compose works on one cell of a given size, while build picks
 * the cell size for a BubbleSize and returns both state images, indexed by state. Unknown sizes
 * and colours draw as Normal and White.
 */
#include "core/BubbleSprites.h"
#include "resources/ResourceCatalogue.h"

#include <QTest>
#include <tuple>
#include <utility>

namespace {
// Background for most cases; a see-through pixel must come out equal to it exactly.
const QColor Face(192, 192, 192);

// A 4 x 2 cell sheet with 2 x 1 cells: three colour cells and the mask, intact row then popped.
QImage fixtureSheet()
{
    // Cells are 2 x 1, so columns 0-1, 2-3 and 4-5 are the white, blue and pink cells and 6-7 the
    // mask; row 0 is state 0 and row 1 is state 1.
    QImage sheet(8, 2, QImage::Format_RGB32);
    // The black fill leaves every unset pixel black, and the popped row's pixel 0 in all three
    // colour cells relies on that.
    sheet.fill(Qt::black);
    // Intact colour cells: pixel 0 is the outline colour, pixel 1 the grey floor.
    sheet.setPixel(0, 0, qRgb(255, 255, 255));
    sheet.setPixel(1, 0, qRgb(128, 128, 128));
    sheet.setPixel(2, 0, qRgb(0, 255, 255));
    sheet.setPixel(3, 0, qRgb(128, 128, 128));
    sheet.setPixel(4, 0, qRgb(255, 0, 255));
    sheet.setPixel(5, 0, qRgb(128, 128, 128));
    // Intact mask: both opaque.
    sheet.setPixel(6, 0, qRgb(0, 0, 0));
    sheet.setPixel(7, 0, qRgb(0, 0, 0));
    // Popped row: pixel 0 see-through (mask white, picture black), pixel 1 cyan on all three.
    for (int c = 0; c < 3; ++c)
        sheet.setPixel(2 * c + 1, 1, qRgb(0, 128, 128));
    sheet.setPixel(6, 1, qRgb(255, 255, 255));
    sheet.setPixel(7, 1, qRgb(0, 0, 0));
    return sheet;
}

// Mirrors the composition rule. A black mask pixel zeroes the background, so the colour pixel
// shows alone; a white one keeps the background and XORs the colour onto it. Alpha is forced to
// opaque, so a white mask over a black picture yields the background itself.
QRgb expectedPixel(const QImage &sheet, QPoint mask, QPoint colour, QRgb background)
{
    return ((background & sheet.pixel(mask)) ^ sheet.pixel(colour)) | 0xff000000u;
}
}

class TestBubbleSprites : public QObject {
    Q_OBJECT
private slots:
    void composesMaskThenColourOnTheFixture_data();
    void composesMaskThenColourOnTheFixture();
    void chequeredFloorIsHalfTransparent();
    void matchesTheRealSheetPixelForPixel_data();
    void matchesTheRealSheetPixelForPixel();
    void sizesAndSheets_data();
    void sizesAndSheets();
    void enlargementIsWholePixelBlocks();
    void unknownColourDrawsWhite();
};

void TestBubbleSprites::composesMaskThenColourOnTheFixture_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<BubbleColor>("color");
    QTest::addColumn<QRgb>("pixel0");
    QTest::addColumn<QRgb>("pixel1");
    QTest::newRow("intact white") << 0 << BubbleColor::White << qRgb(255, 255, 255) << qRgb(128, 128, 128);
    QTest::newRow("intact blue") << 0 << BubbleColor::Blue << qRgb(0, 255, 255) << qRgb(128, 128, 128);
    QTest::newRow("intact pink") << 0 << BubbleColor::Pink << qRgb(255, 0, 255) << qRgb(128, 128, 128);
    // In the popped row, the white mask over black gives Face for pixel 0, and the black mask
    // leaves pixel 1's cyan picture unchanged.
    QTest::newRow("popped pink: background shows through") << 1 << BubbleColor::Pink << Face.rgb() << qRgb(0, 128, 128);
}

void TestBubbleSprites::composesMaskThenColourOnTheFixture()
{
    QFETCH(int, state);
    QFETCH(BubbleColor, color);
    QFETCH(QRgb, pixel0);
    QFETCH(QRgb, pixel1);
    // The fixture's 2 x 1 cell size is passed explicitly, and state picks the row.
    const QImage image = BubbleSprites::compose(fixtureSheet(), QSize(2, 1), state, color, Face);
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixel(0, 0), pixel0);
    QCOMPARE(image.pixel(1, 0), pixel1);
}

void TestBubbleSprites::chequeredFloorIsHalfTransparent()
{
    // Floor pixels alternate: mask black with grey picture, mask white with black picture.
    QImage sheet(8, 1, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    sheet.setPixel(0, 0, qRgb(128, 128, 128));
    sheet.setPixel(6, 0, qRgb(0, 0, 0));
    sheet.setPixel(7, 0, qRgb(255, 255, 255));
    // A background other than Face proves that the see-through pixel takes the colour passed in.
    const QColor background(10, 200, 30);
    const QImage image = BubbleSprites::compose(sheet, QSize(2, 1), 0, BubbleColor::White, background);
    // Pixel 0 has a black mask and a grey picture, giving grey; pixel 1 has a white mask and a
    // black picture, giving the background.
    QCOMPARE(image.pixel(0, 0), qRgb(128, 128, 128));
    QCOMPARE(image.pixel(1, 0), background.rgb());
}

void TestBubbleSprites::matchesTheRealSheetPixelForPixel_data()
{
    QTest::addColumn<BubbleSize>("size");
    QTest::addColumn<BubbleColor>("color");
    QTest::addColumn<int>("colourCell");
    QTest::addColumn<int>("state");
    // Only the Normal and Large sheets are checked pixel by pixel: 2 sizes x 3 colours x 2 states
    // give 12 rows.
    const std::pair<BubbleSize, const char *> sizes[] = {{BubbleSize::Normal, "normal"}, {BubbleSize::Large, "large"}};
    const std::tuple<BubbleColor, int, const char *> colours[] = {{BubbleColor::White, 0, "white"},
                                                                  {BubbleColor::Blue, 1, "blue"},
                                                                  {BubbleColor::Pink, 2, "pink"}};
    for (const auto &[size, sizeName] : sizes)
        for (const auto &[color, cellIndex, colourName] : colours)
            for (int state = 0; state < 2; ++state)
                QTest::addRow("%s %s state %d", sizeName, colourName, state) << size << color << cellIndex << state;
}

void TestBubbleSprites::matchesTheRealSheetPixelForPixel()
{
    QFETCH(BubbleSize, size);
    QFETCH(BubbleColor, color);
    QFETCH(int, colourCell);
    QFETCH(int, state);
    const QImage sheet =
        ResourceCatalogue::picture(BubbleSprites::sheetFor(size)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!sheet.isNull());
    const QSize cell = size == BubbleSize::Normal ? QSize(32, 20) : QSize(64, 40);
    const auto images = BubbleSprites::build(sheet, size, color, Face);
    const QImage &image = images.at(state);
    QCOMPARE(image.size(), cell);
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            // The mask is cell column 3, and both cells sit in the row of the requested state. For
            // example, Large state 1 pixel (5, 2) reads the mask at (197, 42) and the blue picture
            // at (69, 42).
            const QPoint mask(3 * cell.width() + x, state * cell.height() + y);
            const QPoint colour(colourCell * cell.width() + x, state * cell.height() + y);
            QCOMPARE(image.pixel(x, y), expectedPixel(sheet, mask, colour, Face.rgb()));
        }
    }
}

void TestBubbleSprites::sizesAndSheets_data()
{
    QTest::addColumn<BubbleSize>("size");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QSize>("imageSize");
    // The sheet column is the int value of the Picture enumerator that sheetFor returns; only
    // Normal differs from the three larger sizes.
    QTest::newRow("normal") << BubbleSize::Normal << 103 << QSize(32, 20);
    QTest::newRow("large") << BubbleSize::Large << 102 << QSize(64, 40);
    // SuperLarge is twice Large and UltraSuperLarge three times Large, e.g. 64 x 3 = 192 by 40 x 3
    // = 120.
    QTest::newRow("super large") << BubbleSize::SuperLarge << 102 << QSize(128, 80);
    QTest::newRow("ultra super large") << BubbleSize::UltraSuperLarge << 102 << QSize(192, 120);
    // Values outside the enum get Normal's sheet and cell size.
    QTest::newRow("unknown 7 is normal") << BubbleSize{7} << 103 << QSize(32, 20);
    QTest::newRow("unknown -1 is normal") << BubbleSize{-1} << 103 << QSize(32, 20);
}

void TestBubbleSprites::sizesAndSheets()
{
    QFETCH(BubbleSize, size);
    QFETCH(int, sheet);
    QFETCH(QSize, imageSize);
    QCOMPARE(int(BubbleSprites::sheetFor(size)), sheet);
    const auto images = BubbleSprites::build(ResourceCatalogue::picture(static_cast<Picture>(sheet)), size,
                                             BubbleColor::White, Face);
    QCOMPARE(images[0].size(), imageSize);
    QCOMPARE(images[1].size(), imageSize);
}

void TestBubbleSprites::enlargementIsWholePixelBlocks()
{
    // Both builds read the same sheet, so the ultra images must come from the same cells as the
    // Large ones.
    const QImage sheet = ResourceCatalogue::picture(Picture::LargeBubbles);
    const auto large = BubbleSprites::build(sheet, BubbleSize::Large, BubbleColor::Blue, Face);
    const auto ultra = BubbleSprites::build(sheet, BubbleSize::UltraSuperLarge, BubbleColor::Blue, Face);
    for (int state = 0; state < 2; ++state) {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 192; ++x)
                QCOMPARE(ultra[state].pixel(x, y), large[state].pixel(x / 3, y / 3));
    }
}

void TestBubbleSprites::unknownColourDrawsWhite()
{
    const QImage sheet = ResourceCatalogue::picture(Picture::SmallBubbles);
    const auto white = BubbleSprites::build(sheet, BubbleSize::Normal, BubbleColor::White, Face);
    // 3 is just past the three known colours, -1 is below them and 200 is far beyond; each must
    // draw exactly as White, compared as whole images.
    for (BubbleColor color : {BubbleColor{3}, BubbleColor{-1}, BubbleColor{200}}) {
        const auto images = BubbleSprites::build(sheet, BubbleSize::Normal, color, Face);
        QCOMPARE(images[0], white[0]);
        QCOMPARE(images[1], white[1]);
    }
}

QTEST_MAIN(TestBubbleSprites)
#include "test_BubbleSprites.moc"
