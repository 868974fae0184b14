#include "dialogs/TabStripModel.h"

#include <QtMath>
#include <algorithm>
#include <cstdlib>

namespace {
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
    item.Caption = caption;
    item.Left = m_tabs.isEmpty() ? FirstTabLeft : m_tabs.last().right() + 1;
    item.Top = TabTop;
    item.Width = textSize.width() + CaptionPaddingX;
    item.Height = textSize.height() + CaptionPaddingY;
    m_tabs.append(item);
}

bool TabStripModel::setSelectedIndex(int index)
{
    if (index == m_selected || index < 0 || index >= count())
        return false;
    m_selected = index;
    return true;
}

bool TabStripModel::keyDown(int keyCode)
{
    if (keyCode == VbKeyLeft)
        return setSelectedIndex(m_selected - 1);
    if (keyCode == VbKeyRight)
        return setSelectedIndex(m_selected + 1);
    return false;
}

bool TabStripModel::mouseDown(int button, double x, double y)
{
    if (button != VbLeftButton || m_tabs.isEmpty())
        return false;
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
        if (t.Left <= x && x <= t.right() && t.Top <= y && y <= t.bottom())
            return i;
    }
    return -1;
}

QRect TabStripModel::clientRect(int lineHeight, QSize inner)
{
    const int top = lineHeight + 10 - 1;
    return QRect(1, top, inner.width() - 3, inner.height() - (lineHeight + 10 + 1));
}

QList<Path> TabStripModel::tabPaths(int index) const
{
    const TabItem &t = m_tabs.at(index);
    const int L = t.Left, T = t.Top, R = t.right(), B = t.bottom();
    const QList<Path> sideAndTop = {
        {Shade::DarkShadow, {{R, B}, {R, 4}, {R - 2, T}}},
        {Shade::Shadow, {{R - 1, B}, {R - 1, T + 1}}},
    };
    const Path leftAndTop{Shade::Highlight, {{L, B}, {L, T + 2}, {L + 2, T}, {R - 1, T}}};

    if (index == m_selected)
        return {{Shade::Highlight, {{L - 2, B + 1}, {L - 2, T}, {L, T - 2}, {R + 1, T - 2}}},
                {Shade::DarkShadow, {{R + 2, B + 1}, {R + 2, 2}, {R, T - 2}}},
                {Shade::Shadow, {{R + 1, B + 1}, {R + 1, T - 1}}}};
    if (index == m_selected + 1)
        return QList<Path>{{Shade::Highlight, {{L + 2, B + 1}, {R + 2, B + 1}}},
                           {Shade::Highlight, {{L + 2, T}, {R - 1, T}}}}
            + sideAndTop;
    if (index == m_selected - 1)
        return {{Shade::Highlight, {{L - 2, B + 1}, {R, B + 1}}}, leftAndTop};
    return QList<Path>{{Shade::Highlight, {{L - 2, B + 1}, {R + 2, B + 1}}}, leftAndTop} + sideAndTop;
}

QList<Path> TabStripModel::pageFramePaths(QSize inner) const
{
    const int SW = inner.width(), SH = inner.height();
    const int Bs = m_tabs.at(m_selected).bottom();
    const TabItem &last = m_tabs.last();
    const int Rl = last.right(), Bl = last.bottom();
    return {
        {Shade::Highlight, {{Rl, Bl + 1}, {SW, Bl + 1}}},
        {Shade::Highlight, {{0, Bs + 1}, {0, SH}}},
        {Shade::DarkShadow, {{0, SH - 1}, {SW, SH - 1}}},
        {Shade::DarkShadow, {{SW - 1, Bs + 1}, {SW - 1, SH - 1}}},
        {Shade::Shadow, {{1, SH - 2}, {SW - 1, SH - 2}}},
        {Shade::Shadow, {{SW - 2, SH - 2}, {SW - 2, Bs + 1}}},
    };
}

QPoint TabStripModel::captionPosition(int index) const
{
    const TabItem &t = m_tabs.at(index);
    // The selected tab stands two pixels higher.
    return {t.Left + 8, index == m_selected ? 3 : 5};
}

QList<QPoint> TabStripModel::focusDots() const
{
    const TabItem &t = m_tabs.at(m_selected);
    const int L = t.Left, T = t.Top, R = t.right(), B = t.bottom();
    QList<QPoint> dots;
    for (int x = L + 2; x <= R - 2; x += 2)
        dots << QPoint(x, T) << QPoint(x, B - 2);
    for (int y = T; y <= B - 2; y += 2)
        dots << QPoint(L + 1, y) << QPoint(R - 1, y);
    return dots;
}

QRect TabStripModel::focusOutline() const
{
    const TabItem &t = m_tabs.at(m_selected);
    return QRect(QPoint(t.Left + 1, t.Top), QPoint(t.right() - 1, t.bottom() - 2));
}

QList<QPoint> TabStripModel::linePixels(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    QList<QPoint> pixels;
    pixels.reserve(steps);
    for (int k = 0; k < steps; ++k)
        pixels << QPoint(from.x() + qRound(double(k) * dx / steps), from.y() + qRound(double(k) * dy / steps));
    return pixels;
}
