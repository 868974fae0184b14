/*
 * Keeps the sheet's bubbles as rows in a staggered layout: every second row starts half a cell
 * left, and its length is worked out with a cell more so that it still reaches the right edge.
 * sizeGrid stores the cell size and toolbar height and lays the rows out fresh. growTo lays them
 * out again and keeps the old bubbles. cellAt and cellPosition map between pixels and cells using
 * the stored values.
 */
#include "core/BubbleGrid.h"

#include <algorithm>

namespace {
// The cells needed to cover total pixels, rounding up; none for a zero or negative total.
int ceilDiv(int total, int part)
{
    if (total <= 0)
        return 0;
    return (total + part - 1) / part;
}

// The layout rule drops the fraction toward zero, not down: a pixel less than a cell left of or
// above the sheet still falls in its first cell.
int divideTowardZero(int pixels, int cellSize)
{
    return pixels / cellSize;
}

// Every second row starts half a cell left, the first one not.
bool isShifted(int row)
{
    return row % 2 != 0;
}
}

void BubbleGrid::sizeGrid(int screenWidth, int screenHeight, int toolbarHeight, int cellWidth, int cellHeight)
{
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_toolbarHeight = toolbarHeight;
    // A screen 2160 pixels high with no toolbar and 20-pixel cells gives 108 rows.
    const int rows = ceilDiv(screenHeight - toolbarHeight, cellHeight);
    const int unshiftedLength = ceilDiv(screenWidth, cellWidth);
    // With 3840 pixels and 32-pixel cells, an unshifted row gets 120 cells and a shifted one 121,
    // since it starts 16 pixels left of the edge.
    const int shiftedLength = (screenWidth > 0 ? screenWidth / cellWidth : 0) + 1;
    m_rows.clear();
    m_rows.reserve(rows);
    for (int row = 0; row < rows; ++row)
        m_rows.append(Row(isShifted(row) ? shiftedLength : unshiftedLength, Bubble::Intact));
}

bool BubbleGrid::growTo(int screenWidth, int screenHeight)
{
    // A copy of the old rows, because sizeGrid clears them.
    const QList<Row> kept = m_rows;
    sizeGrid(screenWidth, screenHeight, m_toolbarHeight, m_cellWidth, m_cellHeight);
    bool grew = m_rows.size() > kept.size();
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // An old row beyond the new layout's rows is appended after them, so a smaller screen
        // loses no row.
        if (i == m_rows.size())
            m_rows.append(kept.at(i));
        else if (m_rows.at(i).size() > kept.at(i).size()) {
            std::copy(kept.at(i).cbegin(), kept.at(i).cend(), m_rows[i].begin());
            grew = true;
        } else {
            // A new row no longer than the old one is replaced by the old row whole, its length
            // included.
            m_rows[i] = kept.at(i);
        }
    }
    return grew;
}

std::optional<BubbleGrid::Cell> BubbleGrid::cellAt(int x, int y) const
{
    // A y above the sheet by less than a cell still gives row 0. Further above, the row is
    // negative, and exists() rejects it.
    const int row = divideTowardZero(y - m_toolbarHeight, m_cellHeight);
    const int shift = isShifted(row) ? m_cellWidth / 2 : 0;
    const Cell cell{divideTowardZero(x + shift, m_cellWidth), row};
    if (!exists(cell))
        return std::nullopt;
    return cell;
}

QPoint BubbleGrid::cellPosition(Cell cell) const
{
    const int shift = isShifted(cell.row) ? m_cellWidth / 2 : 0;
    return {m_cellWidth * cell.column - shift, m_toolbarHeight + m_cellHeight * cell.row};
}

int BubbleGrid::rowLength(int row) const
{
    return row >= 0 && row < rowCount() ? int(m_rows.at(row).size()) : 0;
}

int BubbleGrid::bubbleCount() const
{
    int count = 0;
    for (const Row &row : m_rows)
        count += int(row.size());
    return count;
}

int BubbleGrid::poppedCount() const
{
    int count = 0;
    for (const Row &row : m_rows)
        count += int(row.count(Bubble::Popped));
    return count;
}

bool BubbleGrid::exists(Cell cell) const
{
    return cell.column >= 0 && cell.column < rowLength(cell.row);
}

bool BubbleGrid::isPopped(Cell cell) const
{
    return exists(cell) && m_rows.at(cell.row).at(cell.column) == Bubble::Popped;
}

bool BubbleGrid::pop(Cell cell)
{
    if (!exists(cell) || isPopped(cell))
        return false;
    m_rows[cell.row][cell.column] = Bubble::Popped;
    return true;
}

std::optional<BubbleGrid::Cell> BubbleGrid::firstIntact() const
{
    for (int row = 0; row < rowCount(); ++row) {
        const qsizetype column = m_rows.at(row).indexOf(Bubble::Intact);
        if (column >= 0)
            return Cell{int(column), row};
    }
    return std::nullopt;
}

void BubbleGrid::restoreRow(int row, const Row &stored)
{
    Row &current = m_rows[row];
    std::copy_n(stored.cbegin(), std::min(stored.size(), current.size()), current.begin());
}
