/*
 * Paces the sheet's drawing by counting drawn rows in an optional that is empty while no drawing
 * runs.
 */
#include "core/SheetDrawing.h"

#include "core/Rounding.h"

#include <algorithm>

int SheetDrawing::pauseMs(int rowCount)
{
    // With 36 rows, 1900/36 is 52, capped to 50 ms. With 100 rows the pause is 19 ms. With no rows
    // it is 50 ms.
    return rowCount <= 0 ? LongestPauseMs : std::min(LongestPauseMs, WholeSheetMs / rowCount);
}

std::optional<int> SheetDrawing::advance(int rowCount)
{
    if (!m_drawnRows)
        return std::nullopt;
    if (*m_drawnRows >= rowCount) {
        stop();
        return std::nullopt;
    }
    return (*m_drawnRows)++;
}

int SheetDrawing::percent(int rowCount) const
{
    const int drawn = drawnRows(rowCount);
    return rowCount <= 0 ? 100 : std::min(100, roundHalfEven(100.0 * drawn / rowCount));
}
