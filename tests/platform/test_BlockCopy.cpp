/*
 * Checks BlockCopy::copy against a reference built pixel by pixel with QImage's own accessors.
 * Each data row places a block from a 6x5 numbered source onto a black 10x8 target. The expected
 * image is worked out from a copy of the target first, then the real copy runs on the target, and
 * the two are compared. The rows push the block partly or wholly off either image to exercise
 * clipping. A last case gives source and target different formats and expects the target to stay
 * as it was.
 */
#include "platform/BlockCopy.h"

#include <QImage>
#include <QTest>

namespace {
// Every pixel a different colour, so that a copy from the wrong place shows.
QImage numbered(const QSize &size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 10, 200));
    return image;
}

// What the copy should give, pixel by pixel with QImage's own accessors.
QImage expectedCopy(QImage target, const QPoint &at, const QImage &source, const QRect &sourceRect)
{
    // target arrives by value, so the caller's image is left untouched and can then go through the
    // real copy.
    for (int y = 0; y < sourceRect.height(); ++y) {
        for (int x = 0; x < sourceRect.width(); ++x) {
            const QPoint from = sourceRect.topLeft() + QPoint(x, y);
            const QPoint to = at + QPoint(x, y);
            // A pixel is skipped when either end falls outside its image, so only the overlapping
            // part of the block is written.
            if (source.rect().contains(from) && target.rect().contains(to))
                target.setPixel(to, source.pixel(from));
        }
    }
    return target;
}
}

class TestBlockCopy : public QObject {
    Q_OBJECT
private slots:
    void copiesTheClippedBlock_data();
    void copiesTheClippedBlock();
    void differentFormatsCopyNothing();
};

void TestBlockCopy::copiesTheClippedBlock_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("sourceRect");
    QTest::newRow("inside") << QPoint(3, 2) << QRect(1, 1, 4, 3);
    QTest::newRow("off the left and top") << QPoint(-2, -1) << QRect(0, 0, 5, 4);
    // At (8, 6) only columns 8 and 9 and rows 6 and 7 of the 10x8 target are left, a 2x2 corner.
    QTest::newRow("off the right and bottom") << QPoint(8, 6) << QRect(0, 0, 6, 6);
    // The 6x5 source holds only columns 4 and 5 and rows 3 and 4 of this rect, so just 2x2 pixels
    // exist to copy.
    QTest::newRow("source rect past the source") << QPoint(0, 0) << QRect(4, 3, 6, 6);
    QTest::newRow("wholly outside") << QPoint(20, 20) << QRect(0, 0, 6, 5);
}

void TestBlockCopy::copiesTheClippedBlock()
{
    QFETCH(QPoint, at);
    QFETCH(QRect, sourceRect);
    const QImage source = numbered(QSize(6, 5));
    QImage target(QSize(10, 8), QImage::Format_RGB32);
    target.fill(Qt::black);
    // Computed before the real copy, which writes into target.
    const QImage expected = expectedCopy(target, at, source, sourceRect);
    BlockCopy::copy(target, at, source, sourceRect);
    QCOMPARE(target, expected);
}

void TestBlockCopy::differentFormatsCopyNothing()
{
    const QImage source = numbered(QSize(6, 5), QImage::Format_ARGB32_Premultiplied);
    QImage target(QSize(10, 8), QImage::Format_RGB32);
    target.fill(Qt::black);
    const QImage before = target;
    // ARGB32_Premultiplied onto RGB32: the expected outcome is an unchanged target, not a
    // converted copy.
    BlockCopy::copy(target, QPoint(0, 0), source, source.rect());
    QCOMPARE(target, before);
}

QTEST_GUILESS_MAIN(TestBlockCopy)
#include "test_BlockCopy.moc"
