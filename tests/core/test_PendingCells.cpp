#include "core/PendingCells.h"

#include <QTest>

using Cells = std::vector<BubbleGrid::Cell>;
Q_DECLARE_METATYPE(Cells)

class TestPendingCells : public QObject {
    Q_OBJECT
private slots:
    void cellsComeBackInReadingOrderOnce_data();
    void cellsComeBackInReadingOrderOnce();
    void takingEmptiesTheTable();
    void aLargerGridKeepsWhatIsMarked();
};

void TestPendingCells::cellsComeBackInReadingOrderOnce_data()
{
    QTest::addColumn<Cells>("marked");
    QTest::addColumn<Cells>("taken");
    QTest::newRow("one") << Cells{{3, 2}} << Cells{{3, 2}};
    QTest::newRow("scattered") << Cells{{5, 3}, {1, 1}, {4, 2}, {2, 1}, {6, 3}}
                               << Cells{{1, 1}, {2, 1}, {4, 2}, {5, 3}, {6, 3}};
    QTest::newRow("marked twice") << Cells{{2, 2}, {1, 1}, {2, 2}} << Cells{{1, 1}, {2, 2}};
    QTest::newRow("last cell of a longer row") << Cells{{7, 2}, {6, 1}} << Cells{{6, 1}, {7, 2}};
}

void TestPendingCells::cellsComeBackInReadingOrderOnce()
{
    QFETCH(Cells, marked);
    QFETCH(Cells, taken);
    PendingCells pending;
    QVERIFY(pending.isEmpty());
    // Odd rows hold six cells, even rows seven, as on the sheet.
    for (const BubbleGrid::Cell &cell : marked)
        pending.mark(cell, 3, cell.row % 2 ? 6 : 7);
    QVERIFY(!pending.isEmpty());
    QCOMPARE(pending.take(), taken);
}

void TestPendingCells::takingEmptiesTheTable()
{
    PendingCells pending;
    pending.mark({2, 1}, 2, 4);
    pending.mark({4, 2}, 2, 4);
    pending.take();
    QVERIFY(pending.isEmpty());
    QVERIFY(pending.take().empty());
    pending.mark({1, 2}, 2, 4);
    QCOMPARE(pending.take(), (Cells{{1, 2}}));
    pending.mark({3, 1}, 2, 4);
    pending.clear();
    QVERIFY(pending.isEmpty());
    QVERIFY(pending.take().empty());
}

void TestPendingCells::aLargerGridKeepsWhatIsMarked()
{
    PendingCells pending;
    pending.mark({3, 2}, 2, 4);
    pending.mark({1, 1}, 2, 4);
    // A larger screen's grid: the table grows and nothing marked before is lost or moved.
    pending.mark({9, 5}, 5, 10);
    pending.mark({2, 3}, 5, 10);
    QCOMPARE(pending.take(), (Cells{{1, 1}, {3, 2}, {2, 3}, {9, 5}}));
    // A cell beyond the grid it is said to be in is still kept.
    pending.mark({12, 1}, 1, 4);
    QCOMPARE(pending.take(), (Cells{{12, 1}}));
}

QTEST_APPLESS_MAIN(TestPendingCells)
#include "test_PendingCells.moc"
