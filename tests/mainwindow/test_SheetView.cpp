#include "TestContext.h"
#include "TestSupport.h"
#include "core/PopOutcome.h"
#include "mainwindow/SheetView.h"
#include "platform/PictureBox.h"

#include <QTest>

using Cells = QList<QPoint>;

// The sheet's drawing over a few cells: a SheetView on its own picture box and a grid of five
// bubbles a row, three rows deep, so that a cell's pixels are checked without building the window.
class TestSheetView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawSheetShowsEveryCellAsTheGridHasIt();
    void pendingCellsAppearAtTheRefresh_data();
    void pendingCellsAppearAtTheRefresh();

private:
    static constexpr int ToolBarHeight = 38;
    // Whether the part of the cell inside the sheet shows the bubble image of `state`.
    bool cellShows(int column, int row, int state) const;
    // Every cell of the grid is drawn as intact, except those listed as popped.
    void verifyCells(const Cells &popped) const;

    std::unique_ptr<TempConfig> m_config;
    std::unique_ptr<TestContext> m_context;
    std::unique_ptr<PictureBox> m_box;
    std::unique_ptr<SheetView> m_view;
};

void TestSheetView::init()
{
    m_config = std::make_unique<TempConfig>();
    m_context = std::make_unique<TestContext>();
    m_box = std::make_unique<PictureBox>();
    m_view = std::make_unique<SheetView>(*m_context, m_box.get());
    m_view->buildBubbleImages(QColor(0xd4, 0xd0, 0xc8));
    m_context->bubbleGrid().sizeGrid(5 * 32, ToolBarHeight + 3 * 20, ToolBarHeight, 32, 20);
    QCOMPARE(m_context->bubbleGrid().rowCount(), 3);
}

void TestSheetView::cleanup()
{
    m_view.reset();
    m_box.reset();
    m_context.reset();
    m_config.reset();
}

bool TestSheetView::cellShows(int column, int row, int state) const
{
    const QRect cell(m_context->bubbleGrid().cellPosition({column, row}), QSize(32, 20));
    const QRect shown = cell & m_box->image().rect();
    return !shown.isEmpty()
        && m_box->image().copy(shown) == m_view->bubbleImage(state).copy(shown.translated(-cell.topLeft()));
}

void TestSheetView::verifyCells(const Cells &popped) const
{
    const BubbleGrid &grid = m_context->bubbleGrid();
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.rowLength(row); ++column) {
            const int state = popped.contains(QPoint(column, row)) ? 1 : 0;
            QVERIFY2(cellShows(column, row, state),
                     qPrintable(QStringLiteral("cell %1,%2 not drawn %3").arg(column).arg(row).arg(state)));
        }
}

void TestSheetView::drawSheetShowsEveryCellAsTheGridHasIt()
{
    const Cells popped{{1, 0}, {0, 2}, {2, 1}};
    for (const QPoint &cell : popped)
        QVERIFY(m_context->bubbleGrid().pop({cell.x(), cell.y()}));
    m_view->drawSheet();
    verifyCells(popped);
}

void TestSheetView::pendingCellsAppearAtTheRefresh_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::newRow("one cell") << Cells{{2, 1}};
    QTest::newRow("a run of three") << Cells{{1, 0}, {2, 0}, {3, 0}};
    QTest::newRow("two runs on a row") << Cells{{0, 2}, {1, 2}, {3, 2}, {4, 2}};
    QTest::newRow("runs on every row") << Cells{{0, 0}, {1, 0}, {4, 0}, {2, 1}, {3, 1}, {1, 2}};
    QTest::newRow("the ends of a row") << Cells{{0, 1}, {4, 1}};
    QTest::newRow("out of order") << Cells{{3, 2}, {0, 0}, {2, 2}, {1, 0}};
}

// Pops are carried out without a refresh and show nothing; the refresh draws them all, and
// only them.
void TestSheetView::pendingCellsAppearAtTheRefresh()
{
    QFETCH(Cells, cells);
    m_view->drawSheet();
    for (const QPoint &cell : cells) {
        QVERIFY(m_context->bubbleGrid().pop({cell.x(), cell.y()}));
        m_view->carryOut({BubbleGrid::Cell{cell.x(), cell.y()}, std::nullopt, false});
    }
    verifyCells({});
    m_view->carryOut({std::nullopt, std::nullopt, true});
    verifyCells(cells);
}

QTEST_MAIN(TestSheetView)
#include "test_SheetView.moc"
