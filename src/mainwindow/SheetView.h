#pragma once

#include "core/BubbleGrid.h"
#include "core/FingerPointer.h"
#include "core/PendingCells.h"
#include "core/SheetDrawing.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <array>

class AppContext;
class BubbleSheet;
class LoadingGauge;
class PictureBox;
struct PopOutcome;

// The sheet on the screen: the two bubble images, the sheet's off-screen image and the cells
// still to be drawn. It shows and plays what the pop rules return and decides nothing itself.
class SheetView : public QObject {
    Q_OBJECT
public:
    static constexpr int WringFrameMs = 16;

    SheetView(AppContext &context, PictureBox *sheet);

    void buildBubbleImages(const QColor &buttonFace);
    void sizeGrid(int toolbarHeight);
    // Draws the sheet anew, row by row behind the gauge, one row a tick of the row timer so that
    // the gauge is seen moving; with no gauge, at once. A drawing under way starts over.
    // sheetDrawn() tells the end.
    void drawSheet();
    // One tick of the row timer.
    void drawNextRow();
    const QTimer &rowTimer() const { return m_rowTimer; }
    // Lays the sheet out anew for a screen that grew, keeping every bubble as it is, and draws
    // the rows drawn so far again; a drawing under way goes on with the rows it gained.
    void growWithScreen();
    // The wring's outcomes, refreshed no faster than the screen shows them.
    void wring();
    void carryOut(const PopOutcome &outcome);
    void setFingerCursor(FingerPointer finger);
    // From now on nothing is drawn; a drawing under way ends where it is.
    void stop();

    void setLoadingGauge(LoadingGauge *gauge) { m_gauge = gauge; }
    bool isDrawingSheet() const { return m_drawing.isRunning(); }
    const QImage &bubbleImage(int state) const { return m_bubbleImages.at(state); }

signals:
    void sheetDrawn();
    // Each bubble popped, by any means.
    void bubblePopped();

private:
    void finishDrawing();
    void play(const PopOutcome &outcome);
    void refresh();
    QRegion drawPendingCells();
    const QImage &poppedRun(int width);
    QRect cellRect(BubbleGrid::Cell cell) const;
    void markPending(BubbleGrid::Cell cell);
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
    SheetDrawing m_drawing;
    QTimer m_rowTimer;
    bool m_stopped = false;
};
