/*
 * Checks PitchShift::resample on a stereo signal whose left channel is a sine with a period of 100
 * frames and whose right channel is silent. The output length and the sine's period must both
 * shrink by the ratio, the channels must not leak into each other, and a ratio of 1 must return
 * the input unchanged. Periods are measured from the left channel's sign changes.
 */
#include "sound/PitchShift.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {
constexpr int Frames = 10000;
constexpr double CyclesPerFrame = 0.01;

// Left: a sine of 100 cycles over the frames; right: silence.
std::vector<qint16> stereoSine()
{
    std::vector<qint16> samples(Frames * 2, 0);
    for (int i = 0; i < Frames; ++i)
        samples[size_t(2 * i)] = qint16(std::lround(10000 * std::sin(2 * std::numbers::pi * CyclesPerFrame * i)));
    return samples;
}

// Frames where the left channel changes sign.
QList<qsizetype> leftCrossings(const std::vector<qint16> &samples)
{
    QList<qsizetype> crossings;
    // Starts at the second frame and steps by whole frames through the interleaved buffer. A zero
    // counts as positive, so frame 0, whose value is sin(0) = 0, sits on the positive side.
    for (size_t i = 2; i < samples.size(); i += 2)
        if ((samples[i - 2] < 0) != (samples[i] < 0))
            crossings.append(qsizetype(i / 2));
    return crossings;
}
}

class TestPitchShift : public QObject {
    Q_OBJECT
private slots:
    void lengthAndPitchFollowTheRatio_data();
    void lengthAndPitchFollowTheRatio();
    void channelsStayApart();
    void asRecordedIsUnchanged();
};

void TestPitchShift::lengthAndPitchFollowTheRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("4 % lower") << 0.96;
    QTest::newRow("2 % lower") << 0.98;
    QTest::newRow("as recorded") << 1.0;
    QTest::newRow("2 % higher") << 1.02;
    QTest::newRow("4 % higher") << 1.04;
}

void TestPitchShift::lengthAndPitchFollowTheRatio()
{
    QFETCH(double, ratio);
    const std::vector<qint16> source = stereoSine();
    const std::vector<qint16> shifted = PitchShift::resample(source.data(), Frames, 2, ratio);
    const double frames = double(shifted.size()) / 2;
    // For example, at ratio 1.04 the expected length is 10000 / 1.04 ≈ 9615.4 frames, so 9615 or
    // 9616 pass.
    QVERIFY2(qAbs(frames - Frames / ratio) <= 1, qPrintable(QString::number(frames)));
    // Every cycle is still there, in fewer or more frames: the pitch moved by the ratio.
    const QList<qsizetype> crossings = leftCrossings(shifted);
    QVERIFY2(qAbs(crossings.size() - leftCrossings(source).size()) <= 1, qPrintable(QString::number(crossings.size())));
    // Each cycle has two crossings, hence the factor 2. At ratio 1, about 200 crossings spaced 50
    // frames apart give a period of 100 frames.
    const double period = 2.0 * double(crossings.last() - crossings.first()) / double(crossings.size() - 1);
    // At 1.04 the expected period is 1 / 0.0104 ≈ 96.15 frames, and the check below allows 0.2 %.
    const double expectedPeriod = 1 / (CyclesPerFrame * ratio);
    QVERIFY2(qAbs(period / expectedPeriod - 1) < 0.002, qPrintable(QString::number(period)));
}

void TestPitchShift::channelsStayApart()
{
    const std::vector<qint16> source = stereoSine();
    const std::vector<qint16> shifted = PitchShift::resample(source.data(), Frames, 2, 1.03);
    // Odd indices are the right channel, which is silent in the source.
    for (size_t i = 1; i < shifted.size(); i += 2)
        QCOMPARE(shifted[i], qint16(0));
}

void TestPitchShift::asRecordedIsUnchanged()
{
    const std::vector<qint16> source = stereoSine();
    // Exact equality: ratio 1 must not round or move a single sample.
    QVERIFY(PitchShift::resample(source.data(), Frames, 2, 1.0) == source);
}

QTEST_APPLESS_MAIN(TestPitchShift)
#include "test_PitchShift.moc"
