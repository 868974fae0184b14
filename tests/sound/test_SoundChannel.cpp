/*
 * Drives SoundChannel directly with constant-level stereo clips and reads back what mix writes. An
 * idle channel writes silence, and a playing clip is scaled per side by its gains, clipping at
 * full scale. A clip that runs out leaves zeros for the rest of the buffer, and a new start or a
 * halt replaces or stops the current clip at once.
 */
#include "sound/SoundChannel.h"

#include <QTest>

namespace {
// Frames of a constant stereo level.
SoundChannel::Clip constantClip(int frames, qint16 level)
{
    // Every sample of both channels holds the same level, so any frame shows the gains directly.
    return std::make_shared<const std::vector<qint16>>(size_t(frames) * 2, level);
}

std::vector<qint16> mixed(SoundChannel &channel, int frames)
{
    // Prefilled with 1234, so a mix that left samples untouched instead of writing them would show
    // up as non-zero.
    std::vector<qint16> output(size_t(frames) * 2, qint16(1234));
    channel.mix(output.data(), frames);
    return output;
}
}

class TestSoundChannel : public QObject {
    Q_OBJECT
private slots:
    void idleChannelIsSilent();
    void soundPlaysAtItsGains_data();
    void soundPlaysAtItsGains();
    void soundEndsInSilence();
    void newSoundCutsTheOnePlaying();
    void haltSilencesAtOnce();
};

void TestSoundChannel::idleChannelIsSilent()
{
    SoundChannel channel;
    QVERIFY(!channel.isPlaying());
    const std::vector<qint16> output = mixed(channel, 64);
    // All zero, not 1234: an idle mix overwrites the buffer with silence.
    QVERIFY(std::all_of(output.cbegin(), output.cend(), [](qint16 sample) { return sample == 0; }));
}

void TestSoundChannel::soundPlaysAtItsGains_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("expectedLeft");
    QTest::addColumn<int>("expectedRight");
    QTest::newRow("as recorded") << 1.0 << 1.0 << 20000 << 20000;
    // 20000 × 0.95 = 19000 and 20000 × 0.31 = 6200.
    QTest::newRow("to the left") << 0.95 << 0.31 << 19000 << 6200;
    QTest::newRow("silent side") << 0.0 << 0.5 << 0 << 10000;
    // Gains never exceed 1 by design; a stray one clips instead of wrapping round.
    QTest::newRow("beyond full scale clips") << 2.0 << 1.0 << 32767 << 20000;
}

void TestSoundChannel::soundPlaysAtItsGains()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, expectedLeft);
    QFETCH(int, expectedRight);
    SoundChannel channel;
    channel.start(constantClip(100, 20000), {left, right});
    const std::vector<qint16> output = mixed(channel, 10);
    QCOMPARE(int(output.at(0)), expectedLeft);
    QCOMPARE(int(output.at(1)), expectedRight);
    // Indices 18 and 19 are the tenth frame, showing the gains hold past the first frame.
    QCOMPARE(int(output.at(18)), expectedLeft);
    QCOMPARE(int(output.at(19)), expectedRight);
}

void TestSoundChannel::soundEndsInSilence()
{
    SoundChannel channel;
    channel.start(constantClip(5, 1000), {1.0, 1.0});
    QVERIFY(channel.isPlaying());
    const std::vector<qint16> output = mixed(channel, 8);
    // Five frames are ten samples: index 9 is the clip's last sample and index 10 the first after
    // it.
    QCOMPARE(output.at(9), qint16(1000));
    QCOMPARE(output.at(10), qint16(0));
    QCOMPARE(output.at(15), qint16(0));
    // Running out of frames ends the playing state without a halt.
    QVERIFY(!channel.isPlaying());
}

void TestSoundChannel::newSoundCutsTheOnePlaying()
{
    SoundChannel channel;
    channel.start(constantClip(100, 1000), {1.0, 1.0});
    mixed(channel, 50);
    channel.start(constantClip(3, 3000), {1.0, 1.0});
    const std::vector<qint16> output = mixed(channel, 5);
    // The second clip starts at the very next frame and the first clip's remaining 50 frames are
    // dropped. Its 3 frames fill indices 0 to 5 with 3000, and everything from index 6 is silent.
    QCOMPARE(output.at(0), qint16(3000));
    QCOMPARE(output.at(5), qint16(3000));
    QCOMPARE(output.at(6), qint16(0));
    QVERIFY(!channel.isPlaying());
}

void TestSoundChannel::haltSilencesAtOnce()
{
    SoundChannel channel;
    channel.start(constantClip(100, 1000), {1.0, 1.0});
    mixed(channel, 10);
    channel.halt();
    QVERIFY(!channel.isPlaying());
    const std::vector<qint16> output = mixed(channel, 4);
    // The halted clip still had 90 frames left, yet nothing of it is mixed.
    QVERIFY(std::all_of(output.cbegin(), output.cend(), [](qint16 sample) { return sample == 0; }));
}

QTEST_APPLESS_MAIN(TestSoundChannel)
#include "test_SoundChannel.moc"
