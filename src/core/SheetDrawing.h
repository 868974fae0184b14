#pragma once

#include <optional>

// The sheet's paced drawing: one row a step, a pause between steps so that the gauge is seen
// moving, and one step more after the last row, which ends the drawing. Rows are counted anew
// at every step, as a sheet may grow while it is drawn.
class SheetDrawing {
public:
    static constexpr int LongestPauseMs = 50;
    // A whole sheet takes about this long whatever the screen, as on the screens of 36 rows
    // that the pause was made for.
    static constexpr int WholeSheetMs = 1900;

    static int pauseMs(int rowCount);

    void start() { m_drawnRows = 0; }
    void stop() { m_drawnRows.reset(); }
    bool isRunning() const { return m_drawnRows.has_value(); }
    // The rows drawn so far; while no drawing runs, the whole sheet is.
    int drawnRows(int rowCount) const { return m_drawnRows.value_or(rowCount); }

    // The next step: the row to draw now, counted from 0, or none once every row is drawn,
    // which ends the drawing. Nothing while none runs.
    std::optional<int> advance(int rowCount);
    // How far the gauge has gone.
    int percent(int rowCount) const;

private:
    std::optional<int> m_drawnRows;
};
