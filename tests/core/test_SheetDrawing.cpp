/*
 * Checks SheetDrawing, which paces the drawing of a sheet one row per step. pauseMs() picks the
 * delay between steps from the row count. start() begins a run. advance(rows) then hands out the
 * next row index until every row is drawn, after which it returns nullopt and the run stops.
 * percent() and drawnRows() report progress against the row count passed in. Because the count is
 * given on each call, rows gained during a run are drawn too.
 */
#include "core/SheetDrawing.h"

#include <QTest>

class TestSheetDrawing : public QObject {
    Q_OBJECT
private slots:
    void pauseKeepsAWholeSheetNearTwoSeconds_data();
    void pauseKeepsAWholeSheetNearTwoSeconds();
    void stepsDrawEveryRowThenEnd();
    void rowsGainedMeanwhileAreDrawnToo();
    void stoppedDrawingTakesNoStep();
};

// Up to 38 rows keep the 50 ms pause, and 39 rows drop to 48 ms, giving 40 × 48 = 1920 ms. 106
// rows give 17 ms, 2500 rows give 0, and 0 rows keep 50 ms.
void TestSheetDrawing::pauseKeepsAWholeSheetNearTwoSeconds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("one row") << 1 << 50;
    QTest::newRow("1280 x 800, 36 rows") << 36 << 50;
    QTest::newRow("38 rows, the last at the full pause") << 38 << 50;
    QTest::newRow("39 rows") << 39 << 48;
    QTest::newRow("3840 x 2160, 106 rows") << 106 << 17;
    QTest::newRow("more rows than milliseconds") << 2500 << 0;
    QTest::newRow("no rows") << 0 << 50;
}

void TestSheetDrawing::pauseKeepsAWholeSheetNearTwoSeconds()
{
    QFETCH(int, rows);
    QTEST(SheetDrawing::pauseMs(rows), "pauseMs");
    // Within this span, rows + 1 pauses must fit in two seconds; for example, 36 rows give 37 × 50
    // = 1850 ms.
    if (rows >= 36 && rows <= 1900)
        QVERIFY((rows + 1) * SheetDrawing::pauseMs(rows) <= 2000);
}

void TestSheetDrawing::stepsDrawEveryRowThenEnd()
{
    SheetDrawing drawing;
    QVERIFY(!drawing.isRunning());
    // While idle, drawnRows() reports the whole sheet, 3 of 3.
    QCOMPARE(drawing.drawnRows(3), 3);
    drawing.start();
    QCOMPARE(drawing.percent(3), 0);
    QList<int> rows;
    QList<int> percents;
    // Each advance returns the row to draw and counts it as drawn, so drawnRows() is row + 1
    // straight after. percent() rounds, so 1 of 3 gives 33 and 2 of 3 gives 67.
    while (const std::optional<int> row = drawing.advance(3)) {
        rows << *row;
        percents << drawing.percent(3);
        QCOMPARE(drawing.drawnRows(3), *row + 1);
    }
    QCOMPARE(rows, (QList<int>{0, 1, 2}));
    QCOMPARE(percents, (QList<int>{33, 67, 100}));
    QVERIFY(!drawing.isRunning());
}

// The count grows from 2 to 4 during the run, and the run goes on to rows 2 and 3. At row 1 of 4,
// percent() is 2/4 = 50. The run stays running after the last row and ends only on the next
// advance, which returns nullopt.
void TestSheetDrawing::rowsGainedMeanwhileAreDrawnToo()
{
    SheetDrawing drawing;
    drawing.start();
    QCOMPARE(drawing.advance(2), std::optional<int>(0));
    QCOMPARE(drawing.advance(4), std::optional<int>(1));
    QCOMPARE(drawing.percent(4), 50);
    QCOMPARE(drawing.advance(4), std::optional<int>(2));
    QCOMPARE(drawing.advance(4), std::optional<int>(3));
    QVERIFY(drawing.isRunning());
    QCOMPARE(drawing.advance(4), std::nullopt);
    QVERIFY(!drawing.isRunning());
}

void TestSheetDrawing::stoppedDrawingTakesNoStep()
{
    // advance() returns nullopt before start() and after stop(). A stopped drawing reports all 5
    // rows as drawn, just as an idle one does.
    SheetDrawing drawing;
    QCOMPARE(drawing.advance(5), std::nullopt);
    drawing.start();
    drawing.advance(5);
    drawing.stop();
    QCOMPARE(drawing.advance(5), std::nullopt);
    QCOMPARE(drawing.drawnRows(5), 5);
}

QTEST_APPLESS_MAIN(TestSheetDrawing)
#include "test_SheetDrawing.moc"
