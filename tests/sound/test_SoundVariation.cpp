/*
 * Tests SoundVariation, which turns random rolls into a voice for each pop: a variant index and a
 * level in decibels. It also gives a pitch ratio for each variant and for each bubble size.
 * ScriptedRandom feeds fixed rolls, so the mapping from roll to variant and level can be checked
 * exactly, with no roll left over. UniformRandom with a fixed seed checks the long-run behaviour
 * over a thousand pops.
 */
#include "ScriptedRandom.h"
#include "core/UniformRandom.h"
#include "sound/SoundVariation.h"

#include <QSet>
#include <QTest>
#include <cmath>

class TestSoundVariation : public QObject {
    Q_OBJECT
private slots:
    void pitchesStayWithinFourPercent();
    void rollsPickTheVariantAndTheLevel_data();
    void rollsPickTheVariantAndTheLevel();
    void noVariantTwiceRunningAndEveryOneHeard();
    void largerBubblesPopLower_data();
    void largerBubblesPopLower();
};

void TestSoundVariation::pitchesStayWithinFourPercent()
{
    // Collecting the ratios into a set shows that no two variants share a pitch.
    QSet<double> distinct;
    for (double ratio : SoundVariation::PitchRatios) {
        QVERIFY(ratio >= 0.96 && ratio <= 1.04);
        distinct.insert(ratio);
    }
    QCOMPARE(distinct.size(), qsizetype(SoundVariation::PitchRatios.size()));
}

// Two rolls a pop: the variant, then the level. The second pop's variant is chosen among the
// others: the last one played is skipped.
void TestSoundVariation::rollsPickTheVariantAndTheLevel_data()
{
    QTest::addColumn<QList<double>>("rolls");
    QTest::addColumn<QList<int>>("variants");
    QTest::addColumn<QList<double>>("levels");
    // The rows fit these rules for five variants. The first pop takes floor(roll × 5). The second
    // takes floor(roll × 4), raised by one when it reaches the last variant. The level is -1.5 + 3
    // × roll. Lowest rolls: variant 0, then 0 is raised to 1.
    QTest::newRow("lowest rolls") << QList<double>{0.0, 0.0, 0.0, 0.0} << QList<int>{0, 1} << QList<double>{-1.5, -1.5};
    QTest::newRow("highest rolls") << QList<double>{0.9999999, 0.9999999, 0.9999999, 0.9999999} << QList<int>{4, 3}
                                   << QList<double>{1.5, 1.5};
    // Middle rolls: 0.5 × 5 gives 2, then 0.5 × 4 gives 2, which reaches the last variant and
    // becomes 3. The level roll 0.75 gives 0.75 dB.
    QTest::newRow("middle rolls") << QList<double>{0.5, 0.5, 0.5, 0.75} << QList<int>{2, 3} << QList<double>{0.0, 0.75};
    // 0.7 × 5 gives 3 at -0.75 dB. Then 0.3 × 4 gives 1, which is below 3 and stays as it is, at 0
    // dB.
    QTest::newRow("below the last one") << QList<double>{0.7, 0.25, 0.3, 0.5} << QList<int>{3, 1}
                                        << QList<double>{-0.75, 0.0};
}

void TestSoundVariation::rollsPickTheVariantAndTheLevel()
{
    QFETCH(QList<double>, rolls);
    QFETCH(QList<int>, variants);
    QFETCH(QList<double>, levels);
    ScriptedRandom random(rolls);
    SoundVariation variation(random);
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const SoundVariation::Voice voice = variation.next();
        QCOMPARE(voice.variant, variants.at(i));
        QVERIFY2(qAbs(voice.levelDb - levels.at(i)) < 1e-5, qPrintable(QString::number(voice.levelDb)));
    }
    // Each pop draws exactly two rolls: none are left over and none are asked for past the script.
    QCOMPARE(random.unused(), 0);
    QCOMPARE(random.overrun, 0);
}

void TestSoundVariation::noVariantTwiceRunningAndEveryOneHeard()
{
    UniformRandom random;
    // The fixed seed makes the thousand pops, and the 150 threshold below, repeatable.
    random.seed(99);
    SoundVariation variation(random);
    QList<int> heard(int(SoundVariation::PitchRatios.size()), 0);
    int last = -1;
    for (int i = 0; i < 1000; ++i) {
        const SoundVariation::Voice voice = variation.next();
        QVERIFY(voice.variant != last);
        QVERIFY(voice.levelDb >= -1.5 && voice.levelDb <= 1.5);
        ++heard[voice.variant];
        last = voice.variant;
    }
    for (int count : std::as_const(heard))
        QVERIFY2(count > 150, qPrintable(QString::number(count)));
}

// Two semitones a size step, on top of the variant's pitch; sizes the program does not know
// sound as the default one.
void TestSoundVariation::largerBubblesPopLower_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("normal") << 0 << 1.0;
    // Two semitones down is 2^(-2/12), about 0.8909. Each larger size multiplies by it again,
    // giving 0.7937 and 0.7071.
    QTest::newRow("large") << 1 << 0.8908987;
    QTest::newRow("super large") << 2 << 0.7937005;
    QTest::newRow("ultra super large") << 3 << 0.7071068;
    // Sizes outside 0 to 3 use the normal ratio.
    QTest::newRow("unknown above") << 4 << 1.0;
    QTest::newRow("unknown below") << -1 << 1.0;
}

void TestSoundVariation::largerBubblesPopLower()
{
    QFETCH(int, size);
    QFETCH(double, ratio);
    const double actual = SoundVariation::sizeRatio(BubbleSize(size));
    QVERIFY2(qAbs(actual - ratio) < 1e-6, qPrintable(QString::number(actual, 'g', 10)));
    // Each known size is one step below the one before it.
    if (size > 0 && size < SoundVariation::SizeCount) {
        const double step = actual / SoundVariation::sizeRatio(BubbleSize(size - 1));
        QVERIFY2(qAbs(step - std::exp2(-2.0 / 12)) < 1e-12, qPrintable(QString::number(step, 'g', 10)));
    }
}

QTEST_APPLESS_MAIN(TestSoundVariation)
#include "test_SoundVariation.moc"
