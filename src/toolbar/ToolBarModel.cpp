/*
 * Holds the toolbar's items and the rules behind presses and tooltips, with no drawing. Items run
 * left to right, each starting at the previous one's right edge and centred vertically in
 * boxHeight. mouseDown and mouseUp share m_pressedIndex and m_selectedIndex, so only a left press
 * and release on the same pressable button selects it. mouseMove and tick share
 * m_movingButtonIndex and m_tipTicks, which count timer ticks from the hover to showing the tip
 * and then on to hiding it.
 */
#include "toolbar/ToolBarModel.h"

void ToolBarModel::add(const QString &caption, ToolBarItem::Style style, int imageIndex)
{
    ToolBarItem item;
    item.style = style;
    // For example, a second item after a first 24-pixel button starts at 24.
    item.left = m_items.empty() ? 0 : m_items.back().right;
    // Integer halves: a box height of 28 and a button height of 24 give a top of 14 - 12 = 2.
    item.top = boxHeight() / 2 - m_buttonHeight / 2;
    item.bottom = item.top + m_buttonHeight;
    item.isButton = style != ToolBarItem::Style::Separator;
    // A separator takes SeparatorPixels instead of a button's width.
    item.right = item.left + (item.isButton ? m_buttonWidth : SeparatorPixels);
    item.imageIndex = qint16(imageIndex);
    item.caption = caption;
    m_items.push_back(item);
}

void ToolBarModel::setToolTipText(int index, const QString &text)
{
    // at throws for an index of no item rather than writing past the end.
    m_items.at(std::size_t(index)).caption = text;
}

void ToolBarModel::setEnabled(int index, bool enabled)
{
    m_items.at(std::size_t(index)).enabled = enabled;
}

int ToolBarModel::hitTest(double x, double y) const
{
    for (int i = 0; i < itemCount(); ++i) {
        const ToolBarItem &item = m_items.at(std::size_t(i));
        // Edges count as inside, so a point on a shared edge goes to the earlier item.
        if (x >= item.left && x <= item.right && y >= item.top && y <= item.bottom)
            return i;
    }
    return -1;
}

QRect ToolBarModel::pixelRect(int index) const
{
    const ToolBarItem &item = m_items.at(std::size_t(index));
    // The item's right and bottom lie one past its last pixel, so left 0 and right 24 give a
    // 24-pixel-wide QRect.
    return QRect(QPoint(item.left, item.top), QPoint(item.right - 1, item.bottom - 1));
}

int ToolBarModel::mouseDown(int button, double x, double y)
{
    if (button != LeftButton)
        return -1;
    // Cleared first, so a press that misses leaves nothing pressed from before.
    m_selectedIndex = -1;
    m_pressedIndex = -1;
    const int hit = hitTest(x, y);
    if (!isPressable(hit))
        return -1;
    m_selectedIndex = hit;
    m_pressedIndex = hit;
    return hit;
}

int ToolBarModel::mouseUp(int button, double x, double y)
{
    // Only the left release that ends a forwarded left press clicks: the second release of a
    // double click, or a release of another button, must not run a command again.
    if (button != LeftButton || m_pressedIndex < 0) {
        m_selectedIndex = -1;
        return -1;
    }
    const int released = m_pressedIndex;
    m_pressedIndex = -1;
    // A button disabled while held is raised again but not clicked.
    m_selectedIndex = hitTest(x, y) == released && isPressable(released) ? released : -1;
    // Returned even when nothing is selected, so the caller raises the button again.
    return released;
}

ToolBarModel::MoveResult ToolBarModel::mouseMove(int button, double x, double y)
{
    // Any held button hides the tip, and the hover stays as it was.
    if (button != 0)
        return MoveResult::HideTip;
    const int hit = hitTest(x, y);
    // Moving within the same button, or over a separator or empty space, changes nothing and does
    // not restart the count.
    if (!isButton(hit) || hit == m_movingButtonIndex)
        return MoveResult::Nothing;
    m_movingButtonIndex = hit;
    m_tipTicks = 0;
    return m_showTips ? MoveResult::ArmTip : MoveResult::Nothing;
}

ToolBarModel::TickResult ToolBarModel::tick(bool mainWindowActive, const QPoint &cursor, const QPoint &boxOrigin)
{
    if (!mainWindowActive) {
        m_tipTicks = 0;
        return TickResult::StopTimer;
    }
    // The tick that reaches ShowAtTick shows the tip; counting then goes on, and once past
    // LastCountedTick the count resets and the tip is hidden.
    if (m_tipTicks == ShowAtTick) {
        ++m_tipTicks;
        return TickResult::ShowTip;
    }
    TickResult result = TickResult::Nothing;
    if (m_tipTicks <= LastCountedTick) {
        ++m_tipTicks;
    } else {
        m_tipTicks = 0;
        result = TickResult::StopTimerAndHideTip;
    }
    // A result from walking the items takes the place of the count's result.
    const TickResult walked = walkItemsUnderCursor(cursor, boxOrigin);
    return walked == TickResult::Nothing ? result : walked;
}

ToolBarModel::TickResult ToolBarModel::walkItemsUnderCursor(const QPoint &cursor, const QPoint &boxOrigin)
{
    for (int i = 0; i < itemCount(); ++i) {
        const ToolBarItem &item = m_items.at(std::size_t(i));
        const bool inside = cursor.x() >= boxOrigin.x() + item.left && cursor.x() <= boxOrigin.x() + item.right
            && cursor.y() >= boxOrigin.y() + item.top && cursor.y() <= boxOrigin.y() + item.bottom;
        if (inside) {
            // Items passed on the way set the index to -1, so a button under the cursor sets it
            // again and returns Nothing; a separator or no item under the cursor leaves -1.
            if (!item.isButton || i == m_movingButtonIndex)
                break;
            m_movingButtonIndex = i;
            return TickResult::Nothing;
        }
        m_movingButtonIndex = -1;
    }
    if (m_movingButtonIndex != -1)
        return TickResult::Nothing;
    // With no button under the cursor the count restarts and the timer stops.
    m_tipTicks = 0;
    return TickResult::StopTimerAndHideTip;
}
