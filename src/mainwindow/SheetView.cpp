#include "mainwindow/SheetView.h"

#include "core/AppContext.h"
#include "core/BubbleSprites.h"
#include "core/LoadingGauge.h"
#include "platform/BlockCopy.h"
#include "platform/DesktopPointer.h"
#include "platform/PictureBox.h"
#include "platform/ScreenUnits.h"
#include "resources/ResourceCatalogue.h"
#include "sound/SoundPlacement.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <utility>

SheetView::SheetView(AppContext &context, PictureBox *sheet)
    : m_context(context), m_rules(context.bubbleSheet()), m_sheet(sheet)
{
    m_rowTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_rowTimer, &QTimer::timeout, this, &SheetView::drawNextRow);
}

void SheetView::buildBubbleImages(const QColor &buttonFace)
{
    const AppState &s = m_context.appState();
    const QImage sheet = ResourceCatalogue::picture(BubbleSprites::sheetFor(s.size));
    m_bubbleImages = BubbleSprites::build(sheet, s.size, s.color, buttonFace);
    // Built again from the new popped image when a run next needs it.
    m_poppedRun = QImage();
}

void SheetView::sizeGrid(int toolbarHeight)
{
    m_rules.rows().sizeGrid(ScreenUnits::availableWidth(), ScreenUnits::availableHeight(), toolbarHeight,
                            m_bubbleImages[0].width(), m_bubbleImages[0].height());
}

QRect SheetView::cellRect(BubbleGrid::Cell cell) const
{
    return QRect(m_rules.rows().cellPosition(cell), m_bubbleImages[0].size());
}

void SheetView::drawRow(QPainter &painter, int row)
{
    const BubbleGrid::Row &bubbles = m_rules.rows().row(row);
    for (int column = 0; column < bubbles.size(); ++column)
        painter.drawImage(m_rules.rows().cellPosition({column, row}),
                          m_bubbleImages[bubbles.at(column) == Bubble::Popped ? 1 : 0]);
}

void SheetView::drawSheet()
{
    if (m_stopped)
        return;
    // The sheet's image is cleared on the other core while the gauge is being built.
    std::future<QImage> cleared = m_sheet->clearedImageInBackground(sheetImageSize());
    if (m_gauge)
        m_gauge->showGauge();
    m_sheet->setImage(cleared.get());
    m_pending.clear();
    m_sheet->update();
    m_drawing.start();
    if (!m_gauge) {
        while (m_drawing.isRunning())
            drawNextRow();
        return;
    }
    m_gauge->setProgress(0);
    m_rowTimer.start(SheetDrawing::pauseMs(m_rules.rows().rowCount()));
}

void SheetView::drawNextRow()
{
    if (!m_drawing.isRunning())
        return;
    const BubbleGrid &grid = m_rules.rows();
    const std::optional<int> row = m_drawing.advance(grid.rowCount());
    if (!row) {
        finishDrawing();
        return;
    }
    {
        QPainter painter(&m_sheet->image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawRow(painter, *row);
    }
    m_sheet->update(0, grid.toolbarHeight() + *row * grid.cellHeight(), m_sheet->image().width(), grid.cellHeight());
    if (m_gauge)
        m_gauge->setProgress(m_drawing.percent(grid.rowCount()));
}

void SheetView::finishDrawing()
{
    m_rowTimer.stop();
    if (m_gauge)
        m_gauge->unloadGauge();
    emit sheetDrawn();
}

void SheetView::stop()
{
    m_stopped = true;
    m_rowTimer.stop();
    m_drawing.stop();
}

void SheetView::growWithScreen()
{
    if (m_stopped || !m_rules.rows().growTo(ScreenUnits::availableWidth(), ScreenUnits::availableHeight()))
        return;
    QImage image = m_sheet->clearedImageInBackground(sheetImageSize()).get();
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int drawn = m_drawing.drawnRows(m_rules.rows().rowCount());
        for (int row = 0; row < drawn; ++row)
            drawRow(painter, row);
    }
    m_sheet->setImage(std::move(image));
    m_pending.clear();
    m_sheet->update();
}

// As large as the screen, which the sheet's drawing relies on, and never smaller than the sheet.
QSize SheetView::sheetImageSize() const
{
    const BubbleGrid &grid = m_rules.rows();
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    return screen.expandedTo(
        QSize(grid.rowLength(1) * grid.cellWidth(), grid.toolbarHeight() + grid.rowCount() * grid.cellHeight()));
}

void SheetView::carryOut(const PopOutcome &outcome)
{
    play(outcome);
    if (outcome.cell)
        markPending(*outcome.cell);
    if (outcome.refresh)
        refresh();
    if (outcome.cell)
        emit bubblePopped();
}

void SheetView::play(const PopOutcome &outcome)
{
    if (!outcome.sound)
        return;
    // A pop is heard from where its bubble is; a crackle from the middle.
    double pan = 0.0;
    if (outcome.cell)
        pan = SoundPlacement::panAt(QRectF(cellRect(*outcome.cell)).center().x(), m_sheet->width());
    m_context.soundPlayer().play(*outcome.sound, pan, m_context.appState().size);
}

void SheetView::markPending(BubbleGrid::Cell cell)
{
    const BubbleGrid &grid = m_rules.rows();
    m_pending.mark(cell, grid.rowCount(), grid.rowLength(cell.row));
}

QRegion SheetView::drawPendingCells()
{
    // Cells of one row share their top and height and never overlap, so neighbours join into
    // runs and the runs form a banded region directly. Drawn in address order, a wring's cells
    // share the cache instead of each missing it, which is most of what a pop costs.
    QList<QRect> runs;
    const QSize cellSize = m_bubbleImages[1].size();
    for (const BubbleGrid::Cell &cell : m_pending.take()) {
        const QRect rect(m_rules.rows().cellPosition(cell), cellSize);
        if (!runs.isEmpty() && runs.last().top() == rect.top() && runs.last().right() + 1 == rect.left())
            runs.last().setRight(rect.right());
        else
            runs.append(rect);
    }
    for (const QRect &run : std::as_const(runs))
        BlockCopy::copy(m_sheet->image(), run.topLeft(), poppedRun(run.width()), QRect(QPoint(0, 0), run.size()));
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

const QImage &SheetView::poppedRun(int width)
{
    const QImage &popped = m_bubbleImages[1];
    if (m_poppedRun.width() >= width)
        return m_poppedRun;
    m_poppedRun = QImage(std::max(width, m_sheet->image().width() + popped.width()), popped.height(), popped.format());
    for (int x = 0; x < m_poppedRun.width(); x += popped.width())
        BlockCopy::copy(m_poppedRun, QPoint(x, 0), popped, popped.rect());
    return m_poppedRun;
}

void SheetView::refresh()
{
    if (m_pending.isEmpty())
        return;
    // A pop from the mouse or the keyboard is painted as soon as its handler returns, together
    // with any others of the same moment.
    if (!m_wringClock.isValid()) {
        m_sheet->update(drawPendingCells());
        return;
    }
    // The wring never yields: its refreshes are painted at once, but no faster than the screen
    // can show them; what is held back goes out with the next refresh or the last one.
    if (!m_wringClock.hasExpired(WringFrameMs))
        return;
    m_sheet->repaint(drawPendingCells());
    m_wringClock.start();
}

void SheetView::wring()
{
    m_wringClock.start();
    for (const PopOutcome &outcome : m_rules.wring(m_context.appState().sound))
        carryOut(outcome);
    m_wringClock.invalidate();
    m_sheet->repaint(drawPendingCells());
}

void SheetView::setFingerCursor(FingerPointer finger)
{
    if (const std::optional<Pointer> pointer = fingerPointer(finger))
        m_sheet->setCursor(DesktopPointer::fitted(ResourceCatalogue::pointer(*pointer), DesktopPointer::scale(),
                                                  m_sheet->devicePixelRatioF()));
    else if (finger == FingerPointer::Standard)
        m_sheet->unsetCursor();
}
