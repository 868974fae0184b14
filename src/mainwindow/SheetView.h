#pragma once

#include "core/PendingCells.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <array>

class AppContext;
class BubbleSheet;
class LoadingGauge;
class PictureBox;
struct PopOutcome;

// The sheet on the screen: the two bubble images, the sheet's off-screen image and the cells
// still to be drawn. It shows and plays what the pop rules return and decides nothing itself.
class SheetView {
public:
    static constexpr int WringFrameMs = 16;

    SheetView(AppContext &context, PictureBox *sheet);

    void buildBubbleImages(const QColor &buttonFace);
    void sizeGrid(int toolbarHeight);
    // Draws every row behind the gauge, which paces the rows so that it keeps moving; input is
    // handled meanwhile, but nothing can start another drawing until this one ends.
    void drawSheet();
    // Lays the sheet out anew for a screen that grew, keeping every bubble as it is, and draws it
    // whole; after the drawing under way, if there is one.
    void growWithScreen();
    // The wring's outcomes, refreshed no faster than the screen shows them.
    void wring();
    void carryOut(const PopOutcome &outcome);
    void setFingerCursor(int finger);
    // From now on nothing is drawn; a drawing under way ends after its current row.
    void stop() { m_stopped = true; }

    void setLoadingGauge(LoadingGauge *gauge) { m_gauge = gauge; }
    bool isDrawingSheet() const { return m_drawingSheet; }
    const QImage &bubbleImage(int state) const { return m_bubbleImages.at(state); }

private:
    void stepGauge(int percent);
    void play(const PopOutcome &outcome);
    void refresh();
    QRegion drawPendingCells();
    const QImage &poppedRun(int width);
    QRect cellRect(int column, int row) const;
    void markPending(int column, int row);
    void drawRow(QPainter &painter, int row);
    QSize sheetImageSize() const;

    AppContext &m_context;
    BubbleSheet &m_rules;
    PictureBox *m_sheet;
    std::array<QImage, 2> m_bubbleImages;
    PendingCells m_pending;
    // The popped image repeated along a line: a run of neighbouring popped cells is then one
    // copy per line, not one per cell.
    QImage m_poppedRun;
    QElapsedTimer m_wringClock;
    LoadingGauge *m_gauge = nullptr;
    bool m_drawingSheet = false;
    bool m_stopped = false;
    bool m_growAfterDrawing = false;
};
