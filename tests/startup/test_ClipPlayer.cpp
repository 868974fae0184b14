/*
 * Drives the clip player through its public calls. AnimateControl is made directly on a coloured
 * host box to check frame timing, looping and placement on small clips built by AviBuilder.
 * ClipPlayer is checked for how it makes a control inside the box it is given, opens a resource
 * clip, and destroys or drops that control. Pixels are read back by grabbing the host box, where
 * the host colour marks any pixel that got no clip colour.
 */
#include "platform/PictureBox.h"
#include "startup/AnimateControl.h"
#include "startup/AviBuilder.h"
#include "startup/ClipPlayer.h"

#include <QtTest>
#include <memory>

class TestAnimate : public QObject {
    Q_OBJECT
private slots:
    void loopsTheClipAtItsRate();
    void withoutAutoPlayShowsTheFirstFrameStill();
    void placesTheClip_data();
    void placesTheClip();
    void aBrokenClipLeavesTheAreaBlank();
    void opensTheGaugeClipFromTheResources();
    void aMissingClipLeavesTheAreaBlank();
    void controlFillsItsBox();
    void honoursAutoPlayAndCenterAtCreation();
    void releaseStopsAndDestroysTheControl();
    void releaseAfterTheHostIsGoneDestroysNothing();
    void rebindingReplacesTheControl();
};

namespace {
const QColor HostColour(200, 100, 50);

// A host box painted in a colour no clip pixel has.
std::unique_ptr<PictureBox> hostBox(QSize size)
{
    auto box = std::make_unique<PictureBox>();
    box->setBackColor(HostColour);
    box->setImageSize(size);
    box->resize(size);
    return box;
}

// An 8 by 8 clip. The frame time is in microseconds, so the default 50000 is 50 ms and 10000 gives
// the 10 ms interval checked below.
QByteArray smallClip(quint32 microSecPerFrame = 50000)
{
    AviBuilder builder;
    builder.width = 8;
    builder.height = 8;
    builder.microSecPerFrame = microSecPerFrame;
    return builder.build();
}

// The colour a smallClip clip has at a pixel of a frame. The builder has the same size, so
// pixelIndex matches the encoded clip.
QRgb clipColour(int x, int y, int frame)
{
    AviBuilder builder;
    builder.width = 8;
    builder.height = 8;
    return AviBuilder::paletteColour(builder.pixelIndex(x, y, frame));
}
}

void TestAnimate::loopsTheClipAtItsRate()
{
    auto box = hostBox({8, 8});
    // The two flags are centre and auto-play, in that order; with both on, opening starts playback
    // at once.
    AnimateControl control(box.get(), true, true);
    control.resize(8, 8);
    QVERIFY(control.open(smallClip(10000)));
    QCOMPARE(control.frameCount(), 4);
    QCOMPARE(control.frameIntervalMs(), 10);
    QVERIFY(control.isPlaying());
    // Reaching the last of the four frames and then frame 0 again shows that playback wraps around
    // instead of stopping at the end.
    QTRY_COMPARE(control.currentFrame(), 3);
    QTRY_COMPARE(control.currentFrame(), 0);
    control.stop();
    QVERIFY(!control.isPlaying());
}

void TestAnimate::withoutAutoPlayShowsTheFirstFrameStill()
{
    auto box = hostBox({8, 8});
    AnimateControl control(box.get(), true, false);
    control.resize(8, 8);
    QVERIFY(control.open(smallClip()));
    QVERIFY(!control.isPlaying());
    QCOMPARE(control.currentFrame(), 0);
    const QImage shown = box->grab().toImage();
    QCOMPARE(shown.pixel(2, 0), clipColour(2, 0, 0));
}

void TestAnimate::placesTheClip_data()
{
    QTest::addColumn<bool>("center");
    QTest::addColumn<QPoint>("origin");
    // An 8 by 8 clip centred in the 40 by 40 control starts at (40 - 8) / 2 = 16 on each axis.
    QTest::newRow("centred") << true << QPoint(16, 16);
    QTest::newRow("top-left") << false << QPoint(0, 0);
}

void TestAnimate::placesTheClip()
{
    QFETCH(bool, center);
    QFETCH(QPoint, origin);
    auto box = hostBox({40, 40});
    AnimateControl control(box.get(), center, false);
    control.resize(40, 40);
    QVERIFY(control.open(smallClip()));
    const QImage shown = box->grab().toImage();
    QCOMPARE(shown.pixel(origin + QPoint(2, 0)), clipColour(2, 0, 0));
    QCOMPARE(shown.pixel(origin + QPoint(5, 6)), clipColour(5, 6, 0));
    // The clip's background colour lets the host show through.
    QCOMPARE(shown.pixelColor(origin), HostColour);
    QCOMPARE(shown.pixelColor(origin + QPoint(7, 7)), HostColour);
    // A point just off the clip, on a side the clip does not cover: above-left of a centred clip,
    // below-right of one at the origin.
    const QPoint outside = center ? QPoint(2, 2) : QPoint(30, 30);
    QCOMPARE(shown.pixelColor(outside), HostColour);
}

void TestAnimate::aBrokenClipLeavesTheAreaBlank()
{
    auto box = hostBox({8, 8});
    AnimateControl control(box.get(), true, true);
    control.resize(8, 8);
    QVERIFY(control.open(smallClip()));
    // Only the first 300 bytes of a good clip. The failed open also clears the clip already
    // playing, so the frame count drops to 0 and playback stops.
    QVERIFY(!control.open(smallClip().left(300)));
    QCOMPARE(control.frameCount(), 0);
    QVERIFY(!control.isPlaying());
    const QImage shown = box->grab().toImage();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(shown.pixelColor(x, y), HostColour);
    }
}

void TestAnimate::opensTheGaugeClipFromTheResources()
{
    auto box = hostBox({32, 32});
    ClipPlayer animate;
    animate.setBox(box.get());
    // Clip::Loading comes from the resources, not from AviBuilder: four frames at 50 ms, with a
    // corner pixel that shows the host.
    animate.open(Clip::Loading);
    QCOMPARE(animate.control()->frameCount(), 4);
    QCOMPARE(animate.control()->frameIntervalMs(), 50);
    QVERIFY(animate.control()->isPlaying());
    QTRY_VERIFY(animate.control()->currentFrame() != 0);
    QCOMPARE(box->grab().toImage().pixelColor(0, 0), HostColour);
}

void TestAnimate::aMissingClipLeavesTheAreaBlank()
{
    auto box = hostBox({32, 32});
    ClipPlayer animate;
    animate.setBox(box.get());
    // 999 names no clip, so open loads nothing and the control stays empty and stopped.
    animate.open(static_cast<Clip>(999));
    QCOMPARE(animate.control()->frameCount(), 0);
    QVERIFY(!animate.control()->isPlaying());
}

void TestAnimate::controlFillsItsBox()
{
    auto box = hostBox({32, 32});
    ClipPlayer animate;
    // Both flags are on before any box is bound.
    QVERIFY(animate.autoPlay());
    QVERIFY(animate.center());
    animate.setBox(box.get());
    QCOMPARE(animate.box(), box.get());
    QCOMPARE(animate.control()->parentWidget(), box.get());
    // The control is a child of the box and covers it exactly from its origin.
    QCOMPARE(animate.control()->geometry(), QRect(0, 0, 32, 32));
}

void TestAnimate::honoursAutoPlayAndCenterAtCreation()
{
    auto box = hostBox({32, 32});
    ClipPlayer animate;
    animate.setAutoPlay(false);
    animate.setBox(box.get());
    // Too late: the control was made without it.
    animate.setAutoPlay(true);
    animate.open(Clip::Loading);
    QCOMPARE(animate.control()->frameCount(), 4);
    QVERIFY(!animate.control()->isPlaying());
}

void TestAnimate::releaseStopsAndDestroysTheControl()
{
    auto box = hostBox({32, 32});
    QPointer<AnimateControl> control;
    {
        ClipPlayer animate;
        animate.setBox(box.get());
        animate.open(Clip::Loading);
        control = animate.control();
        QVERIFY(control->isPlaying());
    }
    // Leaving the scope destroyed the player, which took its control with it and left the box with
    // no children.
    QVERIFY(!control);
    QVERIFY(box->children().isEmpty());
}

void TestAnimate::releaseAfterTheHostIsGoneDestroysNothing()
{
    auto box = hostBox({32, 32});
    auto animate = std::make_unique<ClipPlayer>();
    animate->setBox(box.get());
    animate->open(Clip::Loading);
    // Deleting the host deletes the control as its Qt child, and the player sees it gone. Stop and
    // destruction afterwards must cope with a control that no longer exists.
    box.reset();
    QVERIFY(!animate->control());
    animate->stop();
    animate.reset();
}

void TestAnimate::rebindingReplacesTheControl()
{
    auto first = hostBox({32, 32});
    auto second = hostBox({32, 32});
    ClipPlayer animate;
    animate.setBox(first.get());
    QPointer<AnimateControl> old = animate.control();
    // Binding a second box destroys the control made for the first before making one in the new
    // box.
    animate.setBox(second.get());
    QVERIFY(!old);
    QCOMPARE(animate.control()->parentWidget(), second.get());
}

QTEST_MAIN(TestAnimate)
#include "test_ClipPlayer.moc"
