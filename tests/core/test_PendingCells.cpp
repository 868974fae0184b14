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
    QTest::newRow("one") << Cells{{2, 1}} << Cells{{2, 1}};
    QTest::newRow("scattered") << Cells{{4, 2}, {0, 0}, {3, 1}, {1, 0}, {5, 2}}
                               << Cells{{0, 0}, {1, 0}, {3, 1}, {4, 2}, {5, 2}};
    QTest::newRow("marked twice") << Cells{{1, 1}, {0, 0}, {1, 1}} << Cells{{0, 0}, {1, 1}};
    QTest::newRow("last cell of a longer row") << Cells{{6, 1}, {5, 0}} << Cells{{5, 0}, {6, 1}};
}

void TestPendingCells::cellsComeBackInReadingOrderOnce()
{
    QFETCH(Cells, marked);
    QFETCH(Cells, taken);
    PendingCells pending;
    QVERIFY(pending.isEmpty());
    // The first row and every second one after it hold six cells, the others seven, as on the sheet.
    for (const BubbleGrid::Cell &cell : marked)
        pending.mark(cell, 3, cell.row % 2 ? 7 : 6);
    QVERIFY(!pending.isEmpty());
    QCOMPARE(pending.take(), taken);
}

void TestPendingCells::takingEmptiesTheTable()
{
    PendingCells pending;
    pending.mark({1, 0}, 2, 4);
    pending.mark({3, 1}, 2, 4);
    pending.take();
    QVERIFY(pending.isEmpty());
    QVERIFY(pending.take().empty());
    pending.mark({0, 1}, 2, 4);
    QCOMPARE(pending.take(), (Cells{{0, 1}}));
    pending.mark({2, 0}, 2, 4);
    pending.clear();
    QVERIFY(pending.isEmpty());
    QVERIFY(pending.take().empty());
}

void TestPendingCells::aLargerGridKeepsWhatIsMarked()
{
    PendingCells pending;
    pending.mark({2, 1}, 2, 4);
    pending.mark({0, 0}, 2, 4);
    // A larger screen's grid: the table grows and nothing marked before is lost or moved.
    pending.mark({8, 4}, 5, 10);
    pending.mark({1, 2}, 5, 10);
    QCOMPARE(pending.take(), (Cells{{0, 0}, {2, 1}, {1, 2}, {8, 4}}));
    // A cell beyond the grid it is said to be in is still kept.
    pending.mark({11, 0}, 1, 4);
    QCOMPARE(pending.take(), (Cells{{11, 0}}));
}

QTEST_APPLESS_MAIN(TestPendingCells)
#include "test_PendingCells.moc"
