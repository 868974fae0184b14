#include "core/BubbleGrid.h"

namespace {
int ceilDiv(int total, int part)
{
    if (total <= 0)
        return 0;
    return (total + part - 1) / part;
}

// Division that drops the fraction towards zero, as the layout rule asks.
int truncDiv(int a, int b)
{
    return a / b;
}
}

void BubbleGrid::sizeGrid(int fsw, int fsh, int toolbarHeight, int w, int h)
{
    m_w = w;
    m_h = h;
    m_t = toolbarHeight;
    const int rows = ceilDiv(fsh - toolbarHeight, h);
    const int oddLength = ceilDiv(fsw, w);
    const int evenLength = (fsw > 0 ? fsw / w : 0) + 1;
    m_rows.clear();
    m_rows.reserve(rows);
    for (int i = 1; i <= rows; ++i)
        m_rows.append(QString(i % 2 ? oddLength : evenLength, QLatin1Char('0')));
}

bool BubbleGrid::growTo(int fsw, int fsh)
{
    const QList<QString> kept = m_rows;
    sizeGrid(fsw, fsh, m_t, m_w, m_h);
    bool grew = m_rows.size() > kept.size();
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i == m_rows.size())
            m_rows.append(kept.at(i));
        else if (m_rows.at(i).size() > kept.at(i).size()) {
            m_rows[i].replace(0, kept.at(i).size(), kept.at(i));
            grew = true;
        } else {
            m_rows[i] = kept.at(i);
        }
    }
    return grew;
}

BubbleGrid::Cell BubbleGrid::cellAt(int x, int y) const
{
    const int row = truncDiv(y - m_t, m_h) + 1;
    const int column = row % 2 ? truncDiv(x, m_w) + 1 : truncDiv(x + m_w / 2, m_w) + 1;
    return {column, row};
}

QPoint BubbleGrid::cellPosition(int column, int row) const
{
    const int shift = row % 2 ? 0 : m_w / 2;
    return {m_w * (column - 1) - shift, m_t + m_h * (row - 1)};
}

int BubbleGrid::rowLength(int row) const
{
    return row >= 1 && row <= rowCount() ? int(m_rows.at(row - 1).size()) : 0;
}

int BubbleGrid::bubbleCount() const
{
    int count = 0;
    for (const QString &r : m_rows)
        count += int(r.size());
    return count;
}

int BubbleGrid::poppedCount() const
{
    int count = 0;
    for (const QString &r : m_rows)
        count += int(r.count(QLatin1Char('1')));
    return count;
}

bool BubbleGrid::exists(int column, int row) const
{
    return column >= 1 && column <= rowLength(row);
}

bool BubbleGrid::isPopped(int column, int row) const
{
    return exists(column, row) && m_rows.at(row - 1).at(column - 1) == QLatin1Char('1');
}

bool BubbleGrid::pop(int column, int row)
{
    if (!exists(column, row) || isPopped(column, row))
        return false;
    m_rows[row - 1][column - 1] = QLatin1Char('1');
    return true;
}

BubbleGrid::Cell BubbleGrid::firstIntact() const
{
    for (int i = 0; i < rowCount(); ++i) {
        const qsizetype j = m_rows.at(i).indexOf(QLatin1Char('0'));
        if (j >= 0)
            return {int(j) + 1, i + 1};
    }
    return {};
}

void BubbleGrid::mergeSavedRow(int row, const QString &saved)
{
    QString &current = m_rows[row - 1];
    const qsizetype length = current.size();
    QString merged = saved.left(length);
    for (QChar &c : merged) {
        if (c != QLatin1Char('1'))
            c = QLatin1Char('0');
    }
    merged += current.mid(merged.size());
    current = merged;
}
