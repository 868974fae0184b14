/*
 * Tests BubbleSheet, which pops bubbles of its grid, adds to the tokaloCount it is handed by
 * reference, and rolls dice from a RandomSource to choose sounds and a wring's cells. Most rows
 * script a sequence of presses, drags, pops, spaces and wrings, and give ScriptedRandom exactly
 * the rolls that sequence must use. They then compare each outcome written as text, the count, the
 * pop run and the popped cells. The remaining tests check the count's ceiling, that resizing gives
 * an intact sheet, and, with a seeded UniformRandom, that the heard shares come near five in six
 * and five in twelve.
 */
#include "ScriptedRandom.h"
#include "core/BubbleSheet.h"
#include "core/UniformRandom.h"

#include <QTest>
#include <cmath>

namespace {
constexpr double Loud = 0.5;     // a d6 of 4: the pop is heard
constexpr double Silent = 0.0;   // a d6 of 1, or the drag's d2 of 1: silent
constexpr double DragLoud = 0.9; // the drag's d2 of 2: the pop rolls its own d6

// The roll that gives face k of a die with `sides` faces.
double face(int k, int sides)
{
    // The middle of face k's slice of [0, 1): face(1, 2) is 0.25, face(2, 2) is 0.75 and face(1,
    // 1) is 0.5.
    return (k - 0.5) / sides;
}

// A screen width that gives rows of `length` bubbles, odd and even rows alike, with 32-pixel cells.
int across(int length)
{
    // across(3) is 65, one pixel more than two cells, so the rows need a third cell to cover it.
    return 32 * (length - 1) + 1;
}

QString describe(const PopOutcome &outcome)
{
    // An outcome equal to a default PopOutcome popped, played and refreshed nothing.
    if (outcome == PopOutcome{})
        return QStringLiteral("nothing");
    QStringList words;
    // The cell, or '-' for an outcome without one such as a crackle; then the sound's enum value
    // as an integer, or 'silent'; then 'refresh' when the outcome asks for one.
    words << (outcome.cell ? QStringLiteral("%1,%2").arg(outcome.cell->column).arg(outcome.cell->row)
                           : QStringLiteral("-"));
    words << (outcome.sound ? QString::number(int(*outcome.sound)) : QStringLiteral("silent"));
    if (outcome.refresh)
        words << QStringLiteral("refresh");
    return words.join(QLatin1Char(' '));
}

// "column,row", or "off" for a point off the sheet.
std::optional<BubbleGrid::Cell> parseCell(const QString &text)
{
    if (text == QLatin1String("off"))
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char(','));
    // Expects two integers joined by a comma; negative ones are allowed.
    return BubbleGrid::Cell{parts.at(0).toInt(), parts.at(1).toInt()};
}

QStringList runStep(BubbleSheet &sheet, const QString &step, bool sound)
{
    // Words are split on single spaces, so a step has exactly one space between verb and cell.
    const QStringList words = step.trimmed().split(QLatin1Char(' '));
    const QString &verb = words.at(0);
    if (verb == QLatin1String("space"))
        return {describe(sheet.smash(sound))};
    if (verb == QLatin1String("wring")) {
        QStringList outcomes;
        for (const PopOutcome &outcome : sheet.wring(sound))
            outcomes << describe(outcome);
        return outcomes;
    }
    // Every verb from here on needs a cell word; 'pop' and any unknown verb fall through to
    // popBubble.
    const std::optional<BubbleGrid::Cell> cell = parseCell(words.at(1));
    if (verb == QLatin1String("press"))
        return {describe(sheet.popAt(cell, sound))};
    if (verb == QLatin1String("drag"))
        return {describe(sheet.dragOver(cell, sound))};
    return {describe(sheet.popBubble(cell, sound))};
}

// Runs steps such as "press 1,0; drag 2,0; pop 0,1; drag off; space; wring" and describes every
// outcome; cells count from 0.
QStringList run(BubbleSheet &sheet, const QString &script, bool sound)
{
    QStringList outcomes;
    // Empty parts are skipped, so a trailing ';' adds no step.
    for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        outcomes << runStep(sheet, step, sound);
    return outcomes;
}

// The rolls of wring attempts over one row of `length` bubbles at the columns first..last.
QList<double> wringAcross(int length, int first, int last)
{
    QList<double> rolls;
    // Each attempt takes two rolls: the row, over a one-row sheet's die of one face, then the
    // column, over the row's length.
    for (int column = first; column <= last; ++column)
        rolls << face(1, 1) << face(column + 1, length);
    return rolls;
}

// The wring's pops of the first row at the columns first..last: silent, the first one shown at once.
QStringList wrungPops(int first, int last)
{
    // Only the first pop of the wring carries the refresh.
    QStringList pops{QStringLiteral("%1,0 silent refresh").arg(first)};
    for (int column = first + 1; column <= last; ++column)
        pops << QStringLiteral("%1,0 silent").arg(column);
    return pops;
}
}

class TestBubbleSheet : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void countStopsAtItsMaximum();
    void newSheetIsIntactAndKeepsTheCount();
    void silentShare_data();
    void silentShare();
    void silentShareTurnsAtOneSixth_data();
    void silentShareTurnsAtOneSixth();

private:
    // Adds the wring rows to operations_data's table, after its own rows, under the same columns.
    void addWringRows();
};

void TestBubbleSheet::operations_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QList<double>>("rolls");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("popRun");
    using L = QList<double>;
    using S = QStringList;
    // Three bubbles per row in every row.
    const int three = across(3);
    // popRun is the run of pops since the last reset. A press, drag or space resets it, and its
    // pop is shown at once; pop steps extend it, and only the first of them refreshes.
    QTest::newRow("press, heard") << three << 2 << "press 1,0" << true << L{Loud} << S{"1,0 400 refresh"} << 1LL << 1;
    QTest::newRow("press, silenced by its roll")
        << three << 2 << "press 1,0" << true << L{Silent} << S{"1,0 silent refresh"} << 1LL << 1;
    QTest::newRow("press with sound off rolls nothing")
        << three << 2 << "press 1,0" << false << L{} << S{"1,0 silent refresh"} << 1LL << 1;
    // A press that finds a popped bubble still resets the run, to 0.
    QTest::newRow("popped bubble neither counts nor rolls")
        << three << 2 << "press 1,0; press 1,0" << true << L{Loud} << S{"1,0 400 refresh", "nothing"} << 1LL << 0;
    QTest::newRow("press past a row's end, below the last row, before the first")
        << three << 2 << "press 3,0; press 0,2; press -1,0; press 0,-1" << true << L{}
        << S{"nothing", "nothing", "nothing", "nothing"} << 0LL << 0;
    QTest::newRow("pops without a reset wait for the next refresh")
        << three << 2 << "pop 0,0; pop 1,0; pop 2,0" << true << L{Loud, Loud, Silent}
        << S{"0,0 400 refresh", "1,0 400", "2,0 silent"} << 3LL << 3;
    QTest::newRow("a press after pops is shown at once")
        << three << 2 << "pop 0,0; pop 1,0; press 2,0" << false << L{}
        << S{"0,0 silent refresh", "1,0 silent", "2,0 silent refresh"} << 3LL << 1;
    // A drag rolls its d2 first, even with sound off. Only the second face, and only with sound
    // on, leads to the pop's own d6, so a drag's pop is heard half as often as a press.
    QTest::newRow("drag, loud half, heard")
        << three << 2 << "drag 1,0" << true << L{DragLoud, Loud} << S{"1,0 400 refresh"} << 1LL << 1;
    QTest::newRow("drag, loud half, silenced by the pop's roll")
        << three << 2 << "drag 1,0" << true << L{DragLoud, Silent} << S{"1,0 silent refresh"} << 1LL << 1;
    QTest::newRow("drag, silent half: no pop roll")
        << three << 2 << "drag 1,0" << true << L{Silent} << S{"1,0 silent refresh"} << 1LL << 1;
    QTest::newRow("drag with sound off still rolls its half")
        << three << 2 << "drag 1,0; drag 2,0" << false << L{DragLoud, Silent}
        << S{"1,0 silent refresh", "2,0 silent refresh"} << 2LL << 1;
    // The second drag rolls DragLoud but pops nothing, so it takes no d6; a drag over nothing also
    // resets the run, leaving 0.
    QTest::newRow("drag over a popped bubble or off the sheet only rolls")
        << three << 2 << "drag 1,0; drag 1,0; drag 8,8" << true << L{Silent, DragLoud, Silent}
        << S{"1,0 silent refresh", "nothing", "nothing"} << 1LL << 0;
    QTest::newRow("off the sheet a drag rolls its half, a press nothing")
        << three << 2 << "drag off; press off" << true << L{DragLoud} << S{"nothing", "nothing"} << 0LL << 0;
    // across(2) with two rows: three spaces take 0,0, then 1,0, then 0,1, each with one d6 roll.
    QTest::newRow("space pops in reading order")
        << across(2) << 2 << "space; space; space" << true << L{Loud, Silent, Loud}
        << S{"0,0 400 refresh", "1,0 silent refresh", "0,1 400 refresh"} << 3LL << 1;
    QTest::newRow("space skips what a press popped") << across(2) << 2 << "press 0,0; space" << true << L{Loud, Loud}
                                                     << S{"0,0 400 refresh", "1,0 400 refresh"} << 2LL << 1;
    QTest::newRow("space on a popped sheet does nothing, not even a reset")
        << across(1) << 1 << "space; space" << true << L{Loud} << S{"0,0 400 refresh", "nothing"} << 1LL << 1;
    addWringRows();
}

void TestBubbleSheet::addWringRows()
{
    using L = QList<double>;
    using S = QStringList;
    // The rolls pick 0,0, then 0,0 again, then 1,0. The repeat pops nothing and gives no outcome,
    // and no sound die is rolled even with sound on.
    QTest::newRow("wring pops silently, the first shown at once")
        << across(2) << 1 << "wring" << true
        << L{face(1, 1), face(1, 2), face(1, 1), face(1, 2), face(1, 1), face(2, 2)}
        << S{"0,0 silent refresh", "1,0 silent"} << 2LL << 2;
    // Rows of 2 and 3: the column is drawn over the drawn row's length, after the row.
    L rowThenColumn{face(2, 2), 0.9, face(1, 2), 0.9};
    // Row 1, then 0.9 over 3 gives column 2; row 0, then 0.9 over 2 gives column 1; four more
    // tries at 2,1 pop nothing.
    for (int k = 0; k < 4; ++k)
        rowThenColumn << face(2, 2) << 0.9;
    // Width 64 gives rows of 2 and 3, five bubbles, and six attempts; every wring row scripts one
    // attempt more than the sheet has bubbles.
    QTest::newRow("wring draws a row, then a column of that row")
        << 64 << 2 << "wring" << true << rowThenColumn << S{"2,1 silent refresh", "1,0 silent"} << 2LL << 2;

    // 21 attempts pop columns 0 to 20, then comes the crackle roll, then column 21 and a repeat of
    // column 0. Yet the outcomes put the crackle after 20 pops and before column 20's pop, which
    // carries the new refresh.
    const L twentyOne = wringAcross(22, 0, 20);
    const L tail = wringAcross(22, 21, 21) + wringAcross(22, 0, 0);
    const S crackled = wrungPops(0, 19);
    // The count 23 is 22 pops plus the crackle; the run restarts after the crackle and ends at 2.
    QTest::newRow("a crackle after 20 pops, heard") << across(22) << 1 << "wring" << true << twentyOne + L{Loud} + tail
                                                    << crackled + S{"- 401 refresh"} + wrungPops(20, 21) << 23LL << 2;
    QTest::newRow("a crackle silenced by its roll")
        << across(22) << 1 << "wring" << true << twentyOne + L{Silent} + tail
        << crackled + S{"- silent refresh"} + wrungPops(20, 21) << 23LL << 2;
    QTest::newRow("a crackle with sound off rolls nothing")
        << across(22) << 1 << "wring" << false << twentyOne + tail
        << crackled + S{"- silent refresh"} + wrungPops(20, 21) << 23LL << 2;
    // With 20 bubbles the crackle roll follows the attempt that pops nothing, and the run ends at
    // 0.
    QTest::newRow("a crackle before an attempt that pops nothing")
        << across(20) << 1 << "wring" << true << wringAcross(20, 0, 19) + wringAcross(20, 0, 0) + L{Loud}
        << crackled + S{"- 401 refresh"} << 21LL << 0;
    // 19 pops stay below the crackle, so the run reaches 19.
    QTest::newRow("19 pops make no crackle")
        << across(19) << 1 << "wring" << true << wringAcross(19, 0, 18) + wringAcross(19, 0, 0) << wrungPops(0, 18)
        << 19LL << 19;
    // The spaces pop both bubbles first, so the wring's three attempts find nothing.
    QTest::newRow("wring on a popped sheet pops, counts and plays nothing")
        << across(2) << 1 << "space; space; wring" << true
        << L{Loud, Loud} + wringAcross(2, 0, 1) + wringAcross(2, 1, 1) << S{"0,0 400 refresh", "1,0 400 refresh"} << 2LL
        << 0;
}

void TestBubbleSheet::operations()
{
    QFETCH(int, screenWidth);
    QFETCH(int, rows);
    QFETCH(QString, script);
    QFETCH(bool, sound);
    QFETCH(QList<double>, rolls);
    QFETCH(QStringList, expected);
    QFETCH(qint64, count);
    QFETCH(int, popRun);
    ScriptedRandom random(rolls);
    qint64 tokaloCount = 0;
    BubbleSheet sheet(random, tokaloCount);
    // Sized without a toolbar to exactly `rows` rows of 32x20 cells.
    sheet.rows().sizeGrid(screenWidth, 20 * rows, 0, 32, 20);

    QCOMPARE(run(sheet, script, sound), expected);
    QCOMPARE(tokaloCount, count);
    QCOMPARE(sheet.popRun(), qint16(popRun));
    // Exactly the scripted rolls, no more and no fewer.
    QCOMPARE(random.unused(), 0);
    QCOMPARE(random.overrun, 0);
    // Outcomes starting with a digit name a popped cell, while crackles ('-') and 'nothing' do
    // not; their number must match the grid's popped count.
    const auto cells = std::count_if(expected.cbegin(), expected.cend(),
                                     [](const QString &o) { return o.at(0).isDigit(); });
    QCOMPARE(sheet.rows().poppedCount(), int(cells));
}

void TestBubbleSheet::countStopsAtItsMaximum()
{
    ScriptedRandom random({});
    // One below the maximum, so the first space reaches it.
    qint64 tokaloCount = BubbleSheet::MaxTokaloCount - 1;
    BubbleSheet sheet(random, tokaloCount);
    sheet.rows().sizeGrid(across(3), 20, 0, 32, 20);
    // With sound off no rolls are needed, and all three spaces still pop.
    QCOMPARE(run(sheet, "space; space; space", false).size(), 3);
    QCOMPARE(tokaloCount, BubbleSheet::MaxTokaloCount);
    // A crackle is counted through countAndSound too; the count must still equal the literal
    // checked next.
    sheet.countAndSound(Sound::Crackle, false);
    QCOMPARE(tokaloCount, qint64(99'999'999'999'999));
}

void TestBubbleSheet::newSheetIsIntactAndKeepsTheCount()
{
    ScriptedRandom random({});
    qint64 tokaloCount = 0;
    BubbleSheet sheet(random, tokaloCount);
    sheet.rows().sizeGrid(across(2), 40, 0, 32, 20);
    run(sheet, "space; space; space", false);
    // Sizing again gives an all-intact sheet but leaves the count at 3, and the next space starts
    // over at 0,0.
    sheet.rows().sizeGrid(across(2), 40, 0, 32, 20);
    QCOMPARE(sheet.rows().poppedCount(), 0);
    QCOMPARE(tokaloCount, qint64(3));
    QCOMPARE(run(sheet, "space", false), QStringList{"0,0 silent refresh"});
}

// With the real generator the shares come out as described: a press is heard five times in six,
// a drag's pop half as often.
void TestBubbleSheet::silentShare_data()
{
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<double>("heard");
    QTest::newRow("press") << false << 5.0 / 6;
    QTest::newRow("drag") << true << 5.0 / 12;
}

void TestBubbleSheet::silentShare()
{
    QFETCH(bool, dragging);
    QFETCH(double, heard);
    UniformRandom random;
    // A fixed seed makes every run roll the same.
    random.seed(99);
    qint64 tokaloCount = 0;
    BubbleSheet sheet(random, tokaloCount);
    // 30 rows of 30 give 900 bubbles, one for each pop, so firstIntact always finds one.
    sheet.rows().sizeGrid(across(30), 20 * 30, 0, 32, 20);
    const int pops = 900;
    int sounds = 0;
    for (int i = 0; i < pops; ++i) {
        const std::optional<BubbleGrid::Cell> cell = sheet.rows().firstIntact();
        const PopOutcome outcome = dragging ? sheet.dragOver(cell, true) : sheet.popAt(cell, true);
        // Only Sound::Pop is counted as heard.
        sounds += outcome.sound == Sound::Pop;
    }
    QCOMPARE(tokaloCount, qint64(pops));
    // The tolerance is 900/15 = 60 sounds around the expected 750 for presses and 375 for drags.
    QVERIFY2(qAbs(sounds - pops * heard) < pops / 15.0, qPrintable(QString::number(sounds)));
}

// The pop's die at the edge between its silent face and the next: a die of five or seven faces
// puts one of these rolls on the other side.
void TestBubbleSheet::silentShareTurnsAtOneSixth_data()
{
    QTest::addColumn<double>("roll");
    QTest::addColumn<bool>("heard");
    QTest::newRow("just under a sixth: silent") << std::nextafter(1.0 / 6, 0.0) << false;
    QTest::newRow("a sixth: heard") << 1.0 / 6 << true;
    QTest::newRow("a seventh: silent") << 1.0 / 7 << false;
}

void TestBubbleSheet::silentShareTurnsAtOneSixth()
{
    QFETCH(double, roll);
    ScriptedRandom random({roll});
    qint64 tokaloCount = 0;
    BubbleSheet sheet(random, tokaloCount);
    // One row of three bubbles; a smash takes the first intact one and uses the single scripted
    // roll for its sound.
    sheet.rows().sizeGrid(across(3), 20, 0, 32, 20);
    QTEST(sheet.smash(true).sound.has_value(), "heard");
    QCOMPARE(random.unused(), 0);
    QCOMPARE(random.overrun, 0);
}

QTEST_APPLESS_MAIN(TestBubbleSheet)
#include "test_BubbleSheet.moc"
