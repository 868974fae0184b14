/*
 * Table-driven Qt tests of BubbleGrid, the staggered sheet of bubble cells. From sizeGrid's screen
 * size, toolbar height and cell size they check how many rows there are and how long each is,
 * where each cell lies, and which cell a pixel hits. They also check how popping, restoring a
 * saved row and growing keep the marks. Even rows are expected to sit half a cell left of odd
 * rows. Each test builds its own grid and calls sizeGrid before anything else, and each _data slot
 * feeds its rows to the matching slot through QFETCH.
 */
#include "core/BubbleGrid.h"
#include "core/SettingsCodec.h"

#include <QTest>
#include <optional>

using Hit = std::optional<BubbleGrid::Cell>;
// Registers the optional cell with the meta-type system so it can be a QTest data column and be
// compared by QCOMPARE; an empty Hit means no cell.
Q_DECLARE_METATYPE(Hit)

class TestBubbleGrid : public QObject {
    Q_OBJECT
private slots:
    void rowLengths_data();
    void rowLengths();
    void rowCount_data();
    void rowCount();
    void cellAtPoint_data();
    void cellAtPoint();
    void cellAtEdgePixel_data();
    void cellAtEdgePixel();
    void cellAtPointInvertsThePositionRule_data();
    void cellAtPointInvertsThePositionRule();
    void evenRowsEndHalfACellLeft();
    void popMarksOnlyIntactExistingBubbles();
    void firstIntactIsInReadingOrder();
    void restoreRow_data();
    void restoreRow();
    void growToKeepsEveryBubble_data();
    void growToKeepsEveryBubble();
};

void TestBubbleGrid::rowLengths_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("even");
    // Odd lengths are the width over the cell width rounded up: 1024/32 is 32, 1000/32 is 31.25 so
    // 32, 1920/128 is 15. The shifted even rows are expected to hold 33 for 1024/32, yet stay at
    // 16 for 1000/64.
    QTest::newRow("1024 / 32: even rows one longer") << 1024 << 32 << 32 << 33;
    QTest::newRow("1024 / 192") << 1024 << 192 << 6 << 6;
    QTest::newRow("1000 / 64") << 1000 << 64 << 16 << 16;
    QTest::newRow("1000 / 32") << 1000 << 32 << 32 << 32;
    QTest::newRow("1920 / 128") << 1920 << 128 << 15 << 16;
}

void TestBubbleGrid::rowLengths()
{
    QFETCH(int, screenWidth);
    QFETCH(int, cellWidth);
    QFETCH(int, odd);
    QFETCH(int, even);
    BubbleGrid grid;
    // The cell height passed is five eighths of the width, so 32 gives 20 and 192 gives 120.
    grid.sizeGrid(screenWidth, 740, 38, cellWidth, cellWidth * 5 / 8);
    QCOMPARE(grid.rowLength(0), odd);
    QCOMPARE(grid.rowLength(1), even);
    QCOMPARE(grid.rowLength(2), odd);
    // A freshly sized row holds intact bubbles only.
    QCOMPARE(grid.row(0), BubbleGrid::Row(odd, Bubble::Intact));
}

void TestBubbleGrid::rowCount_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("rows");
    // Rows are the height below the 38-pixel toolbar over the cell height, rounded up: 740-38 is
    // 702, and 702/20 = 35.1 gives 36. 700/20 is exactly 35, and 1002/120 = 8.35 gives 9. A screen
    // no taller than the toolbar gives no rows.
    QTest::newRow("740: 702 px of sheet") << 740 << 20 << 36;
    QTest::newRow("738: 700 px of sheet") << 738 << 20 << 35;
    QTest::newRow("739") << 739 << 20 << 36;
    QTest::newRow("ultra super large") << 1040 << 120 << 9;
    QTest::newRow("no room under the toolbar") << 38 << 20 << 0;
}

void TestBubbleGrid::rowCount()
{
    QFETCH(int, screenHeight);
    QFETCH(int, cellHeight);
    QFETCH(int, rows);
    BubbleGrid grid;
    grid.sizeGrid(1024, screenHeight, 38, 32, cellHeight);
    QCOMPARE(grid.rowCount(), rows);
}

void TestBubbleGrid::cellAtPoint_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Hit>("cell");
    // Builds the expected hit for a column and row.
    const auto at = [](int column, int row) { return Hit(BubbleGrid::Cell{column, row}); };
    QTest::newRow("top left") << 0 << 38 << at(0, 0);
    QTest::newRow("last pixel of the first cell") << 31 << 57 << at(0, 0);
    // Row 1 starts at y 58 and is shifted 16 pixels left, so x 0..15 is the right half of its
    // first cell and x 16 begins its second.
    QTest::newRow("second row left half cell") << 0 << 58 << at(0, 1);
    QTest::newRow("second row last pixel of the half cell") << 15 << 58 << at(0, 1);
    QTest::newRow("second row second cell") << 16 << 58 << at(1, 1);
    QTest::newRow("third row") << 40 << 78 << at(1, 2);
    // y 30 is 8 pixels above the sheet: -8/20 truncates to row 0, while y 18 gives -20/20 = -1,
    // off the sheet.
    QTest::newRow("just above the sheet drops towards zero") << 5 << 30 << at(0, 0);
    QTest::newRow("a full cell above the sheet") << 5 << 18 << Hit();
}

void TestBubbleGrid::cellAtPoint()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Hit, cell);
    BubbleGrid grid;
    grid.sizeGrid(1024, 740, 38, 32, 20);
    QCOMPARE(grid.cellAt(x, y), cell);
}

// Pixels at the edges of cells, of the sheet and beyond it, negative ones too: the division
// truncates toward zero, so a pixel up to one cell left of or above the sheet still hits it.
void TestBubbleGrid::cellAtEdgePixel_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Hit>("cell");
    const QSize normal(32, 20);
    const QSize large(64, 40);
    const auto at = [](int column, int row) { return Hit(BubbleGrid::Cell{column, row}); };
    QTest::newRow("first pixel") << 1024 << normal << 0 << 38 << at(0, 0);
    QTest::newRow("last pixel of the first cell") << 1024 << normal << 31 << 57 << at(0, 0);
    QTest::newRow("first pixel of the second cell") << 1024 << normal << 32 << 38 << at(1, 0);
    // -1/32 and -31/32 truncate to column 0; -32/32 is -1 and misses.
    QTest::newRow("one pixel left of the sheet") << 1024 << normal << -1 << 38 << at(0, 0);
    QTest::newRow("almost a cell left of the sheet") << 1024 << normal << -31 << 38 << at(0, 0);
    QTest::newRow("a cell left of the sheet") << 1024 << normal << -32 << 38 << Hit();
    QTest::newRow("last pixel of the screen") << 1024 << normal << 1023 << 38 << at(31, 0);
    QTest::newRow("right of the screen") << 1024 << normal << 1024 << 38 << Hit();
    // On the shifted row, x plus 16 is divided by 32. So -16 gives 0, and -47 gives -31, still
    // column 0, while -48 gives -32 and misses. At the far end, 1039 gives 1055/32, which is
    // column 32, the row's 33rd cell, and 1040 gives 33, past it.
    QTest::newRow("shifted row, first pixel") << 1024 << normal << 0 << 58 << at(0, 1);
    QTest::newRow("shifted row, last pixel of the half cell") << 1024 << normal << 15 << 58 << at(0, 1);
    QTest::newRow("shifted row, second cell") << 1024 << normal << 16 << 58 << at(1, 1);
    QTest::newRow("shifted row, left edge of the first cell") << 1024 << normal << -16 << 58 << at(0, 1);
    QTest::newRow("shifted row, one pixel left of the first cell") << 1024 << normal << -17 << 58 << at(0, 1);
    QTest::newRow("shifted row, almost a cell left") << 1024 << normal << -47 << 58 << at(0, 1);
    QTest::newRow("shifted row, a cell left") << 1024 << normal << -48 << 58 << Hit();
    QTest::newRow("shifted row, last pixel of its last cell") << 1024 << normal << 1039 << 58 << at(32, 1);
    QTest::newRow("shifted row, past its last cell") << 1024 << normal << 1040 << 58 << Hit();
    QTest::newRow("third row, left of the sheet") << 1024 << normal << -1 << 78 << at(0, 2);
    QTest::newRow("third row, second cell") << 1024 << normal << 40 << 78 << at(1, 2);
    // The toolbar's last pixel row, 37, gives -1/20, which is row 0; only at y 18, a full cell
    // above, does the hit fall away.
    QTest::newRow("last pixel of the toolbar") << 1024 << normal << 5 << 37 << at(0, 0);
    QTest::newRow("almost a cell above the sheet") << 1024 << normal << 5 << 19 << at(0, 0);
    QTest::newRow("a cell above the sheet") << 1024 << normal << 5 << 18 << Hit();
    QTest::newRow("top of the screen") << 1024 << normal << 5 << 0 << Hit();
    QTest::newRow("above the screen") << 1024 << normal << 5 << -1 << Hit();
    QTest::newRow("two cells above the sheet") << 1024 << normal << 5 << -3 << Hit();
    // Rows reach past the screen's bottom: 36 rows of 20 end at y 38+720 = 758, so y 757 is still
    // row 35.
    QTest::newRow("last pixel of the screen's height") << 1024 << normal << 0 << 739 << at(0, 35);
    QTest::newRow("below the screen, in the last row") << 1024 << normal << 0 << 757 << at(0, 35);
    QTest::newRow("below the last row") << 1024 << normal << 0 << 758 << Hit();
    QTest::newRow("far up and left") << 1024 << normal << -100000 << -100000 << Hit();
    // Large cells on 1000 pixels: the shifted row starts at -32 and its 16 cells end at 992, so x
    // 995 on row 1 hits nothing.
    QTest::newRow("large, first row's last cell") << 1000 << large << 999 << 38 << at(15, 0);
    QTest::newRow("large, shifted row's last cell") << 1000 << large << 991 << 78 << at(15, 1);
    QTest::newRow("large, strip right of the shifted row") << 1000 << large << 995 << 78 << Hit();
}

void TestBubbleGrid::cellAtEdgePixel()
{
    QFETCH(int, screenWidth);
    QFETCH(QSize, cellSize);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Hit, cell);
    BubbleGrid grid;
    grid.sizeGrid(screenWidth, 740, 38, cellSize.width(), cellSize.height());
    QCOMPARE(grid.cellAt(x, y), cell);
}

void TestBubbleGrid::cellAtPointInvertsThePositionRule_data()
{
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::newRow("normal") << 32 << 20;
    QTest::newRow("large") << 64 << 40;
    QTest::newRow("ultra super large") << 192 << 120;
}

void TestBubbleGrid::cellAtPointInvertsThePositionRule()
{
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    BubbleGrid grid;
    grid.sizeGrid(1024, 768, 38, cellWidth, cellHeight);
    // Offsets of a cell's far corners, the last pixel inside it each way.
    const int right = cellWidth - 1;
    const int bottom = cellHeight - 1;
    // Every existing cell, at every size, must be hit at all four corners of the rectangle
    // starting at its cellPosition.
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.rowLength(row); ++column) {
            const QPoint p = grid.cellPosition({column, row});
            const Hit expected = BubbleGrid::Cell{column, row};
            // Corners at negative x, which the shifted rows' first cells have, are skipped.
            for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
                const QPoint q = p + corner;
                if (q.x() < 0)
                    continue;
                QCOMPARE(grid.cellAt(q.x(), q.y()), expected);
            }
        }
    }
}

void TestBubbleGrid::evenRowsEndHalfACellLeft()
{
    BubbleGrid grid;
    grid.sizeGrid(1024, 740, 38, 32, 20);
    // With 32-pixel cells the even row starts at -16, and its 33 cells end at 1040, half a cell
    // past the 1024 edge.
    QCOMPARE(grid.cellPosition({0, 1}).x(), -16);
    QCOMPARE(grid.cellPosition({32, 1}).x() + 32, 1040);

    // With 64-pixel cells on 1000 pixels the even row keeps 16 cells, ends at 992 and leaves an
    // 8-pixel strip without a cell.
    grid.sizeGrid(1000, 740, 38, 64, 40);
    QCOMPARE(grid.cellPosition({15, 1}).x() + 64, 992);
    QVERIFY(!grid.exists({16, 1}));
    QCOMPARE(grid.cellAt(995, 38 + 40), std::nullopt);
}

void TestBubbleGrid::popMarksOnlyIntactExistingBubbles()
{
    BubbleGrid grid;
    // 60 pixels under the toolbar give 3 rows, and 128/32 gives 4 cells in row 0.
    grid.sizeGrid(128, 38 + 60, 38, 32, 20);
    // A pop succeeds once. Popping the same cell again, or a column or row outside the grid
    // (negative ones too), returns false and marks nothing.
    QVERIFY(grid.pop({1, 0}));
    QVERIFY(grid.isPopped({1, 0}));
    QVERIFY(!grid.pop({1, 0}));
    QVERIFY(!grid.pop({-1, 0}));
    QVERIFY(!grid.pop({4, 0}));
    QVERIFY(!grid.pop({0, 3}));
    QVERIFY(!grid.pop({0, -1}));
    const BubbleGrid::Row expected{Bubble::Intact, Bubble::Popped, Bubble::Intact, Bubble::Intact};
    QCOMPARE(grid.row(0), expected);
    // Only the one real pop is counted.
    QCOMPARE(grid.poppedCount(), 1);
}

void TestBubbleGrid::firstIntactIsInReadingOrder()
{
    BubbleGrid grid;
    // Two rows with two cells in row 0, so after both are popped the next intact cell is the first
    // of row 1.
    grid.sizeGrid(64, 38 + 40, 38, 32, 20);
    QCOMPARE(grid.firstIntact(), Hit(BubbleGrid::Cell{0, 0}));
    grid.pop({0, 0});
    grid.pop({1, 0});
    QCOMPARE(grid.firstIntact(), Hit(BubbleGrid::Cell{0, 1}));
    for (int column = 0; column < grid.rowLength(1); ++column)
        grid.pop({column, 1});
    // Once every cell is popped there is no intact one left.
    QCOMPARE(grid.firstIntact(), std::nullopt);
}

// Rows written as they are stored, '1' popped.
void TestBubbleGrid::restoreRow_data()
{
    // clang-format off
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("merged");
    // '0' is an intact bubble: a short saved row is padded with them, and a long one loses its
    // extra columns.
    QTest::newRow("shorter row completed with intact bubbles") << "1111" << "11110";
    QTest::newRow("longer row cut") << "101011" << "10101";
    QTest::newRow("exact") << "01010" << "01010";
    QTest::newRow("empty") << "" << "00000";
    QTest::newRow("other characters read as intact") << "1x1 9" << "10100";
    // clang-format on
}

void TestBubbleGrid::restoreRow()
{
    QFETCH(QString, saved);
    QFETCH(QString, merged);
    BubbleGrid grid;
    // 150/32 rounded up gives 5 cells in the single row, the length every saved row is merged to.
    grid.sizeGrid(150, 38 + 20, 38, 32, 20);
    QCOMPARE(grid.rowLength(0), 5);
    // The row goes through SettingsCodec on the way in and out, so it can be compared as text.
    grid.restoreRow(0, SettingsCodec::toRow(saved));
    QCOMPARE(SettingsCodec::fromRow(grid.row(0)), merged);
}

void TestBubbleGrid::growToKeepsEveryBubble_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("grew");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("oddLength");
    // From 1024x600 the grid is expected to grow to 1280/32 = 40 cells and 1000/20 = 50 rows;
    // growTo returns true only when it grew.
    QTest::newRow("wider and taller") << QSize(1280, 1000) << true << 50 << 40;
    QTest::newRow("wider only") << QSize(1280, 600) << true << 30 << 40;
    QTest::newRow("taller only") << QSize(1024, 1000) << true << 50 << 32;
    QTest::newRow("same") << QSize(1024, 600) << false << 30 << 32;
    // A smaller screen shows less of the sheet; it loses nothing.
    QTest::newRow("smaller") << QSize(800, 400) << false << 30 << 32;
}

void TestBubbleGrid::growToKeepsEveryBubble()
{
    QFETCH(QSize, screen);
    QFETCH(bool, grew);
    QFETCH(int, rows);
    QFETCH(int, oddLength);
    BubbleGrid grid;
    // No toolbar here, so all 600 pixels give 30 rows of 20, with 32 cells in odd rows and 33 in
    // even ones.
    grid.sizeGrid(1024, 600, 0, 32, 20);
    // Both ends of row 0, the last cell of the even row 1, and a cell of the last row, 29.
    const QList<BubbleGrid::Cell> popped{{0, 0}, {31, 0}, {32, 1}, {4, 29}};
    for (const BubbleGrid::Cell cell : popped)
        grid.pop(cell);
    QCOMPARE(grid.growTo(screen.width(), screen.height()), grew);
    QCOMPARE(grid.rowCount(), rows);
    QCOMPARE(grid.rowLength(0), oddLength);
    QCOMPARE(grid.rowLength(1), oddLength + 1);
    QCOMPARE(grid.poppedCount(), 4);
    for (const BubbleGrid::Cell cell : popped)
        QVERIFY(grid.isPopped(cell));
    // Growing adds cells without changing their size.
    QCOMPARE(grid.cellWidth(), 32);
    QCOMPARE(grid.cellHeight(), 20);
}

QTEST_APPLESS_MAIN(TestBubbleGrid)
#include "test_BubbleGrid.moc"
