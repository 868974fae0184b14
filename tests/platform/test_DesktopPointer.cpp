/*
 * Tests DesktopPointer. scaleOf turns an XCURSOR_SIZE value into a scale relative to 24 pixels,
 * and falls back to 1 when the value is unset, not a number, zero, negative or absurdly large.
 * fitted enlarges a pointer by that scale times the device pixel ratio and moves its hot spot
 * along with it, which the second table checks on a 32-pixel pointer whose only dark pixel is its
 * tip.
 */
#include "platform/DesktopPointer.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace {
// A 32 x 32 pointer with one black pixel at its hot spot (5, 2), the rest transparent.
QCursor finger()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(5, 2, qRgba(0, 0, 0, 255));
    return QCursor(QPixmap::fromImage(image), 5, 2);
}
}

class TestDesktopPointer : public QObject {
    Q_OBJECT
private slots:
    void scaleFollowsXcursorSize_data();
    void scaleFollowsXcursorSize();
    void fittedPointerGrowsWithItsHotSpot_data();
    void fittedPointerGrowsWithItsHotSpot();
};

void TestDesktopPointer::scaleFollowsXcursorSize_data()
{
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<double>("scale");
    QTest::newRow("unset") << QByteArray() << 1.0;
    QTest::newRow("standard") << QByteArray("24") << 1.0;
    QTest::newRow("large") << QByteArray("48") << 2.0;
    QTest::newRow("one and a half") << QByteArray("36") << 1.5;
    // 16 / 24 is about 0.667, so pointers can shrink as well as grow.
    QTest::newRow("small") << QByteArray("16") << 16.0 / 24;
    QTest::newRow("not a number") << QByteArray("big") << 1.0;
    QTest::newRow("zero") << QByteArray("0") << 1.0;
    QTest::newRow("negative") << QByteArray("-48") << 1.0;
    QTest::newRow("absurd") << QByteArray("100000") << 1.0;
}

void TestDesktopPointer::scaleFollowsXcursorSize()
{
    QFETCH(QByteArray, size);
    QFETCH(double, scale);
    QCOMPARE(DesktopPointer::scaleOf(size), scale);
}

void TestDesktopPointer::fittedPointerGrowsWithItsHotSpot_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("devicePixels");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("as drawn") << 1.0 << 1.0 << 32 << QPoint(5, 2);
    QTest::newRow("XCURSOR_SIZE 48") << 2.0 << 1.0 << 64 << QPoint(10, 4);
    // 32 × 1.5 gives 48 pixels; the hot spot (5, 2) becomes (7.5, 3), and the expected (8, 3)
    // shows rounding rather than truncation.
    QTest::newRow("XCURSOR_SIZE 36") << 1.5 << 1.0 << 48 << QPoint(8, 3);
    QTest::newRow("device pixel ratio 2") << 1.0 << 2.0 << 64 << QPoint(10, 4);
    // The two factors multiply: 2 × 2 = 4, so 32 becomes 128 and (5, 2) becomes (20, 8).
    QTest::newRow("both") << 2.0 << 2.0 << 128 << QPoint(20, 8);
}

void TestDesktopPointer::fittedPointerGrowsWithItsHotSpot()
{
    QFETCH(double, scale);
    QFETCH(double, ratio);
    QFETCH(int, devicePixels);
    QFETCH(QPoint, hotSpot);
    const QCursor fitted = DesktopPointer::fitted(finger(), scale, ratio);
    const QPixmap picture = fitted.pixmap();
    // The pixmap size is in device pixels, so it includes the ratio.
    QCOMPARE(picture.size(), QSize(devicePixels, devicePixels));
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(fitted.hotSpot(), hotSpot);
    // The hot spot, in the picture's own pixels, is still the tip: the dark pixel lies under it.
    const QImage image = picture.toImage();
    const QPoint tip = hotSpot;
    // If the tip had been scaled without the hot spot, the pixel under it would be transparent
    // here.
    QVERIFY2(qAlpha(image.pixel(tip)) > 0, qPrintable(QStringLiteral("%1,%2").arg(tip.x()).arg(tip.y())));
}

QTEST_MAIN(TestDesktopPointer)
#include "test_DesktopPointer.moc"
