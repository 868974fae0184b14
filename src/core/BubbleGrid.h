#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// The sheet's state: rows numbered from 1, one character per bubble, '0' intact, '1' popped.
// Laid out once for the whole screen so the window can change size without a new layout.
class BubbleGrid {
public:
    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell &) const = default;
    };

    // Replaces the sheet by a fresh one for a full screen of fsw x fsh pixels, cells of w x h
    // and a toolbar of toolbarHeight pixels above the sheet.
    void sizeGrid(int fsw, int fsh, int toolbarHeight, int w, int h);
    // Lays the sheet out for a screen of fsw x fsh pixels without losing a bubble: rows and
    // columns the larger screen needs are added intact, the rest are kept as they are, popped or
    // not. False when the sheet already covered that screen.
    bool growTo(int fsw, int fsh);
    Cell cellAt(int x, int y) const;
    QPoint cellPosition(int column, int row) const;

    int rowCount() const { return int(m_rows.size()); }
    int rowLength(int row) const;
    int bubbleCount() const;
    int poppedCount() const;
    bool exists(int column, int row) const;
    bool isPopped(int column, int row) const;
    // Marks an intact bubble popped; false when there is none there.
    bool pop(int column, int row);
    // The first intact bubble in reading order, or {0, 0} when every bubble is popped.
    Cell firstIntact() const;

    const QString &row(int row) const { return m_rows.at(row - 1); }
    // Merges a saved row: its first characters replace the fresh ones, the length stays.
    void mergeSavedRow(int row, const QString &saved);

    int cellWidth() const { return m_w; }
    int cellHeight() const { return m_h; }
    int toolbarHeight() const { return m_t; }

private:
    QList<QString> m_rows;
    int m_w = 32;
    int m_h = 20;
    int m_t = 0;
};
