#include "TaskLimit.h"
#include "TestSupport.h"
#include "core/ResourceIds.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/PictureBox.h"
#include "resources/ResourceCatalogue.h"
#include "sound/SdlSoundBackend.h"

#include <QTest>

using namespace std::chrono_literals;

// At the process's task limit no thread can be made: the work meant for one is done on the
// calling thread, and nothing ends the program.
class TestWorkAtTaskLimit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clearedImageIsMadeHere();
    void soundsArePreparedForTheFirstPop();
    void fontConfigIsReadHere();

private:
    TempConfig m_config;
};

// Each test first sees that the limit really refuses a thread.
#define HOLD_AT_TASK_LIMIT(limit)                                                                                      \
    TaskLimit limit;                                                                                                   \
    if (!limit.isHeld())                                                                                               \
        QSKIP(qPrintable(limit.reason()));                                                                             \
    QVERIFY(!TaskLimit::threadStarts())

void TestWorkAtTaskLimit::initTestCase()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
}

void TestWorkAtTaskLimit::clearedImageIsMadeHere()
{
    PictureBox box;
    const QColor colour(0x12, 0x34, 0x56);
    box.setBackColor(colour);
    HOLD_AT_TASK_LIMIT(limit);
    const int refused = limit.refusals();
    const QImage image = box.clearedImageInBackground(QSize(640, 480)).get();
    QVERIFY(limit.refusals() > refused);
    QImage expected(640, 480, QImage::Format_RGB32);
    expected.fill(colour);
    QCOMPARE(image, expected);
}

void TestWorkAtTaskLimit::soundsArePreparedForTheFirstPop()
{
    SdlSoundBackend sound(ResourceCatalogue::sounds({Sound::Pop}), {}, 200ms);
    {
        HOLD_AT_TASK_LIMIT(limit);
        const int refused = limit.refusals();
        sound.prepareInBackground();
        QVERIFY(limit.refusals() > refused);
        sound.play(Sound::Pop, 0.0, BubbleSize::Normal);
    }
    // Once threads can be made again, the device opens for a pop.
    QVERIFY(QTest::qWaitFor(
        [&] {
            sound.play(Sound::Pop, 0.0, BubbleSize::Normal);
            return sound.isOpen();
        },
        5000));
}

void TestWorkAtTaskLimit::fontConfigIsReadHere()
{
    HOLD_AT_TASK_LIMIT(limit);
    const int refused = limit.refusals();
    FontConfigWarmUp warmUp;
    warmUp.finish();
    QVERIFY(limit.refusals() > refused);
}

QTEST_MAIN(TestWorkAtTaskLimit)
#include "test_WorkAtTaskLimit.moc"
