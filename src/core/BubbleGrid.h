#pragma once

#include "core/Bubble.h"

#include <QList>
#include <QPoint>
#include <optional>

// The sheet's state: rows of bubbles, rows and columns counted from 0. Laid out once for the
// whole screen so the window can change size without a new layout.
class BubbleGrid {
public:
    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell &) const = default;
    };
    using Row = QList<Bubble>;

    // Replaces the sheet by a fresh one for a full screen of screenWidth x screenHeight pixels,
    // cells of cellWidth x cellHeight and a toolbar of toolbarHeight pixels above the sheet.
    void sizeGrid(int screenWidth, int screenHeight, int toolbarHeight, int cellWidth, int cellHeight);
    // Lays the sheet out for a screen of screenWidth x screenHeight pixels without losing a
    // bubble: rows and columns the larger screen needs are added intact, the rest are kept as
    // they are, popped or not. False when the sheet already covered that screen.
    bool growTo(int screenWidth, int screenHeight);
    // The bubble whose cell holds the pixel; none off the sheet.
    std::optional<Cell> cellAt(int x, int y) const;
    QPoint cellPosition(Cell cell) const;

    int rowCount() const { return int(m_rows.size()); }
    int rowLength(int row) const;
    int bubbleCount() const;
    int poppedCount() const;
    bool exists(Cell cell) const;
    bool isPopped(Cell cell) const;
    // Marks an intact bubble popped; false when there is none there.
    bool pop(Cell cell);
    // The first intact bubble in reading order; none when every bubble is popped.
    std::optional<Cell> firstIntact() const;

    const Row &row(int row) const { return m_rows.at(row); }
    // Restores a stored row: its first bubbles replace the current ones, the length stays.
    void restoreRow(int row, const Row &stored);

    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    int toolbarHeight() const { return m_toolbarHeight; }

private:
    QList<Row> m_rows;
    int m_cellWidth = 32;
    int m_cellHeight = 20;
    int m_toolbarHeight = 0;
};
