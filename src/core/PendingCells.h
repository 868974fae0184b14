#pragma once

#include "core/BubbleGrid.h"

#include <vector>

// Popped cells still to be drawn. Each is marked in a table of the grid's cells, so they come
// back in reading order, each once, without a sort, however many a wring leaves behind.
class PendingCells {
public:
    // Marks a cell of a grid of this many rows, none longer than columns.
    void mark(BubbleGrid::Cell cell, int rows, int columns);
    bool isEmpty() const { return m_last < m_first; }
    // The marked cells in reading order; none is marked afterwards.
    std::vector<BubbleGrid::Cell> take();
    void clear();

private:
    void fit(int rows, int columns);
    void setMark(BubbleGrid::Cell cell);

    std::vector<char> m_marks;
    int m_rows = 0;
    int m_columns = 0;
    int m_first = 0;
    int m_last = -1;
};
