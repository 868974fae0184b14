/*
 * Keeps the tabs' rectangles and the selected index, and turns them into pure geometry: hit tests,
 * the page area, and lists of shaded polylines and dot positions that a drawing surface renders
 * pixel by pixel. Tabs are placed left to right as they are added, each one pixel past the
 * previous tab's right edge. Selection changes return whether anything changed, so the caller
 * knows when to redraw. Queries that look up the selected tab need at least one tab.
 */
#include "dialogs/TabStripModel.h"

#include <QtMath>
#include <algorithm>
#include <cstdlib>

namespace {
// Tabs start two pixels from the top and left, and each caption gets 16 pixels of width and 5 of
// height beyond its text.
constexpr int TabTop = 2;
constexpr int FirstTabLeft = 2;
constexpr int CaptionPaddingX = 16;
constexpr int CaptionPaddingY = 5;

using Path = TabStripModel::Path;
using Shade = TabStripModel::Shade;
}

void TabStripModel::add(const QString &caption, QSize textSize)
{
    TabItem item;
    item.caption = caption;
    // A first caption of 40x16 gives left 2, top 2, width 56, height 21, so right 58 and bottom
    // 23; the next tab starts at left 59.
    item.left = m_tabs.isEmpty() ? FirstTabLeft : m_tabs.last().right() + 1;
    item.top = TabTop;
    item.width = textSize.width() + CaptionPaddingX;
    item.height = textSize.height() + CaptionPaddingY;
    m_tabs.append(item);
}

bool TabStripModel::setSelectedIndex(int index)
{
    // Re-selecting the current tab counts as no change, as does any index outside the list.
    if (index == m_selected || index < 0 || index >= count())
        return false;
    m_selected = index;
    return true;
}

bool TabStripModel::keyDown(int key)
{
    // At either end the step lands outside 0..count-1 and is refused.
    if (key == Qt::Key_Left)
        return setSelectedIndex(m_selected - 1);
    if (key == Qt::Key_Right)
        return setSelectedIndex(m_selected + 1);
    return false;
}

bool TabStripModel::mouseDown(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton || m_tabs.isEmpty())
        return false;
    // A miss gives -1, which setSelectedIndex refuses; the selection stays, but true is still
    // returned.
    const int hit = hitTest(x, y);
    if (hit == m_selected)
        return false;
    setSelectedIndex(hit);
    return true;
}

int TabStripModel::hitTest(double x, double y) const
{
    for (int i = 0; i < count(); ++i) {
        const TabItem &t = m_tabs.at(i);
        // Both edges count, and since neighbours lie one pixel apart no point falls in two tabs.
        if (t.left <= x && x <= t.right() && t.top <= y && y <= t.bottom())
            return i;
    }
    return -1;
}

QRect TabStripModel::clientRect(int lineHeight, QSize inner)
{
    // The band above the page is lineHeight plus 10 pixels, and the page starts one pixel inside
    // it; for lineHeight 16 on a 300x200 surface this gives QRect(1, 25, 297, 173).
    const int top = lineHeight + 10 - 1;
    return QRect(1, top, inner.width() - 3, inner.height() - (lineHeight + 10 + 1));
}

QList<Path> TabStripModel::tabPaths(int index) const
{
    const TabItem &tab = m_tabs.at(index);
    const int l = tab.left, t = tab.top, r = tab.right(), b = tab.bottom();
    const QList<Path> sideAndTop = {
        {Shade::DarkShadow, {{r, b}, {r, 4}, {r - 2, t}}},
        {Shade::Shadow, {{r - 1, b}, {r - 1, t + 1}}},
    };
    const Path leftAndTop{Shade::Highlight, {{l, b}, {l, t + 2}, {l + 2, t}, {r - 1, t}}};

    // The selected tab is drawn two pixels wider on each side and two higher, with no bottom line,
    // so it opens into the page.
    if (index == m_selected)
        return {{Shade::Highlight, {{l - 2, b + 1}, {l - 2, t}, {l, t - 2}, {r + 1, t - 2}}},
                {Shade::DarkShadow, {{r + 2, b + 1}, {r + 2, 2}, {r, t - 2}}},
                {Shade::Shadow, {{r + 1, b + 1}, {r + 1, t - 1}}}};
    // The tab just right of the selected one gets no left edge, which the widened selected tab
    // covers; its top and bottom lines start two pixels in.
    if (index == m_selected + 1)
        return QList<Path>{{Shade::Highlight, {{l + 2, b + 1}, {r + 2, b + 1}}},
                           {Shade::Highlight, {{l + 2, t}, {r - 1, t}}}}
        + sideAndTop;
    // The tab just left of the selected one keeps its left and top edges but gets no right edge,
    // and its bottom line stops at its own right edge.
    if (index == m_selected - 1)
        return {{Shade::Highlight, {{l - 2, b + 1}, {r, b + 1}}}, leftAndTop};
    // Any other tab gets the full rounded outline plus a bottom line two pixels past each side,
    // joining its neighbours' bottom lines into the page frame's top edge.
    return QList<Path>{{Shade::Highlight, {{l - 2, b + 1}, {r + 2, b + 1}}}, leftAndTop} + sideAndTop;
}

QList<Path> TabStripModel::pageFramePaths(QSize inner) const
{
    const int sw = inner.width(), sh = inner.height();
    // The page's side edges start below the selected tab, and the top edge right of the strip
    // starts at the last tab's right edge.
    const int bs = m_tabs.at(m_selected).bottom();
    const TabItem &last = m_tabs.last();
    const int rl = last.right(), bl = last.bottom();
    return {
        {Shade::Highlight, {{rl, bl + 1}, {sw, bl + 1}}}, {Shade::Highlight, {{0, bs + 1}, {0, sh}}},
        {Shade::DarkShadow, {{0, sh - 1}, {sw, sh - 1}}}, {Shade::DarkShadow, {{sw - 1, bs + 1}, {sw - 1, sh - 1}}},
        {Shade::Shadow, {{1, sh - 2}, {sw - 1, sh - 2}}}, {Shade::Shadow, {{sw - 2, sh - 2}, {sw - 2, bs + 1}}},
    };
}

QPoint TabStripModel::captionPosition(int index) const
{
    // The caption sits 8 pixels in, half of the horizontal padding.
    const TabItem &tab = m_tabs.at(index);
    // The selected tab stands two pixels higher.
    return {tab.left + 8, index == m_selected ? 3 : 5};
}

QList<QPoint> TabStripModel::focusDots() const
{
    const TabItem &tab = m_tabs.at(m_selected);
    const int l = tab.left, t = tab.top, r = tab.right(), b = tab.bottom();
    QList<QPoint> dots;
    // Dots fall on every second pixel, from one pixel inside the tab's sides and down to two above
    // its bottom.
    for (int x = l + 2; x <= r - 2; x += 2)
        dots << QPoint(x, t) << QPoint(x, b - 2);
    for (int y = t; y <= b - 2; y += 2)
        dots << QPoint(l + 1, y) << QPoint(r - 1, y);
    return dots;
}

QRect TabStripModel::focusOutline() const
{
    const TabItem &tab = m_tabs.at(m_selected);
    // Spans exactly the outermost dots of focusDots, so painting it over erases every dot.
    return QRect(QPoint(tab.left + 1, tab.top), QPoint(tab.right() - 1, tab.bottom() - 2));
}

QList<QPoint> TabStripModel::linePixels(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // Steps along the longer axis one pixel at a time, rounding the other axis; k stops before
    // steps, so the end point is left out and a zero-length line sets nothing. From (0,0) to (3,1)
    // it sets (0,0), (1,0) and (2,1).
    const int steps = std::max(std::abs(dx), std::abs(dy));
    QList<QPoint> pixels;
    pixels.reserve(steps);
    for (int k = 0; k < steps; ++k)
        pixels << QPoint(from.x() + qRound(double(k) * dx / steps), from.y() + qRound(double(k) * dy / steps));
    return pixels;
}
