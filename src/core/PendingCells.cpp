/*
 * Marks cells in a flat row-major byte table and keeps the first and last marked index, so take
 * and clear scan and zero only that span. A cell outside the table grows it through fit, which
 * takes the marks and sets them again at the new width.
 */
#include "core/PendingCells.h"

#include <algorithm>

void PendingCells::mark(BubbleGrid::Cell cell, int rows, int columns)
{
    // Grows to take the cell even when it lies outside the stated grid.
    fit(std::max(rows, cell.row + 1), std::max(columns, cell.column + 1));
    setMark(cell);
}

std::vector<BubbleGrid::Cell> PendingCells::take()
{
    std::vector<BubbleGrid::Cell> cells;
    for (int index = m_first; index <= m_last; ++index) {
        if (m_marks[size_t(index)])
            cells.push_back({index % m_columns, index / m_columns});
    }
    clear();
    return cells;
}

void PendingCells::clear()
{
    if (!isEmpty())
        std::fill(m_marks.begin() + m_first, m_marks.begin() + m_last + 1, 0);
    m_first = 0;
    m_last = -1;
}

void PendingCells::setMark(BubbleGrid::Cell cell)
{
    const int index = cell.row * m_columns + cell.column;
    m_marks[size_t(index)] = 1;
    // isEmpty is read before m_last moves, so the first mark sets m_first to its own index.
    m_first = isEmpty() ? index : std::min(m_first, index);
    m_last = std::max(m_last, index);
}

// A larger grid needs a larger table, laid out anew with what it holds.
void PendingCells::fit(int rows, int columns)
{
    if (rows <= m_rows && columns <= m_columns)
        return;
    // Taken before the width changes, since each index depends on m_columns.
    const std::vector<BubbleGrid::Cell> held = take();
    m_rows = std::max(rows, m_rows);
    m_columns = std::max(columns, m_columns);
    m_marks.assign(size_t(m_rows) * size_t(m_columns), 0);
    for (const BubbleGrid::Cell &cell : held)
        setMark(cell);
}
