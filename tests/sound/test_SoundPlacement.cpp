/*
 * Pins down how SoundPlacement maps a horizontal position in a window to a stereo pan. It also
 * pins down how a pan and a level in decibels become left and right gains. The pan reaches ±0.6 at
 * the window's edges and clamps there, and the gains keep constant power across pans. A 3 dB
 * spread of level scales both sides, and no gain goes above 1. power sums the squared gains so
 * tests can compare pans with one number.
 */
#include "sound/SoundPlacement.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {
// The near side at the reach is cos 18°, the far side sin 18°.
const double EdgeRatio = 1 / std::tan(std::numbers::pi / 10);

double power(SoundPlacement::Gains gains)
{
    return gains.left * gains.left + gains.right * gains.right;
}
}

class TestSoundPlacement : public QObject {
    Q_OBJECT
private slots:
    void panFollowsThePositionInTheWindow_data();
    void panFollowsThePositionInTheWindow();
    void powerIsTheSameAtEveryPan();
    void edgesAreHeardOnTheirSideByTheConstantPowerRatio_data();
    void edgesAreHeardOnTheirSideByTheConstantPowerRatio();
    void loudestCasePlaysTheSoundAsRecorded();
    void levelSpreadIsThreeDecibelsAcross();
};

void TestSoundPlacement::panFollowsThePositionInTheWindow_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("pan");
    QTest::newRow("left edge") << 0.0 << 640.0 << -0.6;
    QTest::newRow("quarter") << 160.0 << 640.0 << -0.3;
    QTest::newRow("middle") << 320.0 << 640.0 << 0.0;
    QTest::newRow("right edge") << 640.0 << 640.0 << 0.6;
    // Positions beyond either edge clamp to that edge's pan.
    QTest::newRow("half a bubble off the left") << -16.0 << 640.0 << -0.6;
    QTest::newRow("past the right edge") << 1000.0 << 640.0 << 0.6;
    // With no width, the position cannot be placed, so the sound stays centred.
    QTest::newRow("no width yet") << 100.0 << 0.0 << 0.0;
}

void TestSoundPlacement::panFollowsThePositionInTheWindow()
{
    QFETCH(double, x);
    QFETCH(double, width);
    QFETCH(double, pan);
    // Adding 1 to both sides keeps QCOMPARE's relative fuzzy comparison meaningful at a pan of 0.
    // Against exactly 0.0, any tiny rounding error would fail.
    QCOMPARE(SoundPlacement::panAt(x, width) + 1, pan + 1);
}

void TestSoundPlacement::powerIsTheSameAtEveryPan()
{
    const double centre = power(SoundPlacement::gains(0.0));
    // Steps of 0.05 reach well past the ±0.6 edge pans, so clamped pans are covered too.
    for (double pan = -1.0; pan <= 1.0; pan += 0.05)
        QVERIFY2(qAbs(power(SoundPlacement::gains(pan)) - centre) < 1e-12, qPrintable(QString::number(pan)));
    const SoundPlacement::Gains middle = SoundPlacement::gains(0.0);
    QCOMPARE(middle.left, middle.right);
}

void TestSoundPlacement::edgesAreHeardOnTheirSideByTheConstantPowerRatio_data()
{
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("leftOverRight");
    QTest::newRow("left edge") << -0.6 << EdgeRatio;
    QTest::newRow("right edge") << 0.6 << 1 / EdgeRatio;
    QTest::newRow("no further than the left edge") << -1.0 << EdgeRatio;
    QTest::newRow("no further than the right edge") << 1.0 << 1 / EdgeRatio;
    QTest::newRow("centre") << 0.0 << 1.0;
}

void TestSoundPlacement::edgesAreHeardOnTheirSideByTheConstantPowerRatio()
{
    QFETCH(double, pan);
    QFETCH(double, leftOverRight);
    // The level of 0.7 dB is an arbitrary choice. The ratio must depend only on the pan, which the
    // ±1.0 rows show is clamped to ±0.6.
    const SoundPlacement::Gains gains = SoundPlacement::gains(pan, 0.7);
    QVERIFY2(qAbs(gains.left / gains.right - leftOverRight) < 1e-9,
             qPrintable(QString::number(gains.left / gains.right)));
}

// The pop peaks near full scale: no gain may go above 1, and the loudest case reaches it.
void TestSoundPlacement::loudestCasePlaysTheSoundAsRecorded()
{
    QCOMPARE(SoundPlacement::gains(-0.6, SoundPlacement::LevelSpreadDb).left, 1.0);
    QCOMPARE(SoundPlacement::gains(0.6, SoundPlacement::LevelSpreadDb).right, 1.0);
    // A pan and a level far outside their ranges are clamped, so the near side still gives exactly
    // 1.
    QCOMPARE(SoundPlacement::gains(-5.0, 9.0).left, 1.0);
    const SoundPlacement::Gains centre = SoundPlacement::gains(0.0);
    // At the default level, the centre gain must sit between -4.5 and -3.5 dB, below the full
    // scale the edges reach.
    const double centreDb = 20 * std::log10(centre.left);
    QVERIFY2(centreDb > -4.5 && centreDb < -3.5, qPrintable(QString::number(centreDb)));
}

void TestSoundPlacement::levelSpreadIsThreeDecibelsAcross()
{
    // At the same pan, levels of 1.5 and -1.5 must put the gains exactly 3 dB apart.
    const double loud = SoundPlacement::gains(0.2, 1.5).left;
    const double quiet = SoundPlacement::gains(0.2, -1.5).left;
    QVERIFY(qAbs(20 * std::log10(loud / quiet) - 3.0) < 1e-9);
    // A level below -1.5 is clamped to -1.5, so it gives exactly the quiet gain.
    QCOMPARE(SoundPlacement::gains(0.2, -7.0).left, quiet);
}

QTEST_APPLESS_MAIN(TestSoundPlacement)
#include "test_SoundPlacement.moc"
