#include "toolbar/ToolBarModel.h"

#include "core/Rounding.h"

#include <cmath>

ToolBarModel::ToolBarModel(double twipsPerPixelX, double twipsPerPixelY)
    : m_twipsPerPixelX(twipsPerPixelX),
      m_twipsPerPixelY(twipsPerPixelY),
      m_buttonWidth(roundHalfEven(22 * twipsPerPixelX)),
      m_buttonHeight(roundHalfEven(22 * twipsPerPixelY))
{
}

int ToolBarModel::BoxHeightPixels() const
{
    return roundHalfEven((m_buttonHeight + BarPaddingPixels * m_twipsPerPixelY) / m_twipsPerPixelY);
}

void ToolBarModel::Add(const QString &strCaption, int intStyle, int intImageIndex)
{
    ToolBarItem item;
    item.Style = qint16(intStyle);
    item.Left = m_items.empty() ? 0 : m_items.back().Right;
    const int boxHeightTwips = roundHalfEven(BoxHeightPixels() * m_twipsPerPixelY);
    item.Top = boxHeightTwips / 2 - m_buttonHeight / 2;
    item.Bottom = item.Top + m_buttonHeight;
    item.IsButton = intStyle != ToolBarItem::SeparatorStyle;
    item.Right = item.Left + (item.IsButton ? m_buttonWidth : roundHalfEven(BarPaddingPixels * m_twipsPerPixelX));
    item.ImageIndex = qint16(intImageIndex);
    item.Caption = strCaption;
    m_items.push_back(item);
}

void ToolBarModel::SetToolTipText(int intIndex, const QString &strNewToolTipText)
{
    m_items.at(std::size_t(intIndex)).Caption = strNewToolTipText;
}

int ToolBarModel::HitTest(double X, double Y) const
{
    for (int i = 0; i < ItemCount(); ++i) {
        const ToolBarItem &item = Item(i);
        if (X >= item.Left && X <= item.Right && Y >= item.Top && Y <= item.Bottom)
            return i;
    }
    return -1;
}

int ToolBarModel::toPixelsX(double twips) const
{
    return int(std::floor(twips / m_twipsPerPixelX));
}

int ToolBarModel::toPixelsY(double twips) const
{
    return int(std::floor(twips / m_twipsPerPixelY));
}

QRect ToolBarModel::pixelRect(int index) const
{
    const ToolBarItem &item = Item(index);
    return QRect(QPoint(toPixelsX(item.Left), toPixelsY(item.Top)),
                 QPoint(toPixelsX(item.Right) - 1, toPixelsY(item.Bottom) - 1));
}

int ToolBarModel::MouseDown(int Button, double X, double Y)
{
    if (Button != LeftButton)
        return -1;
    m_selectedIndex = -1;
    m_pressedIndex = -1;
    const int hit = HitTest(X, Y);
    if (!isButton(hit))
        return -1;
    m_selectedIndex = hit;
    m_pressedIndex = hit;
    return hit;
}

int ToolBarModel::MouseUp(int Button, double X, double Y)
{
    // Only the left release that ends a forwarded left press clicks: the second release of a
    // double click, or a release of another button, must not run a command again.
    if (Button != LeftButton || m_pressedIndex < 0) {
        m_selectedIndex = -1;
        return -1;
    }
    const int released = m_pressedIndex;
    m_pressedIndex = -1;
    m_selectedIndex = HitTest(X, Y) == released ? released : -1;
    return released;
}

ToolBarModel::MoveResult ToolBarModel::MouseMove(int Button, double X, double Y)
{
    if (Button != 0)
        return MoveResult::HideTip;
    const int hit = HitTest(X, Y);
    if (!isButton(hit) || hit == m_movingButtonIndex)
        return MoveResult::Nothing;
    m_movingButtonIndex = hit;
    m_tipTicks = 0;
    return m_showTips ? MoveResult::ArmTip : MoveResult::Nothing;
}

ToolBarModel::TickResult ToolBarModel::TimerEvent(bool blnMainWindowActive, const QPoint &cursor,
                                                  const QPoint &boxOrigin)
{
    if (!blnMainWindowActive) {
        m_tipTicks = 0;
        return TickResult::StopTimer;
    }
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
    const TickResult walked = walkItemsUnderCursor(cursor, boxOrigin);
    return walked == TickResult::Nothing ? result : walked;
}

ToolBarModel::TickResult ToolBarModel::walkItemsUnderCursor(const QPoint &cursor, const QPoint &boxOrigin)
{
    for (int i = 0; i < ItemCount(); ++i) {
        const ToolBarItem &item = Item(i);
        const bool inside = cursor.x() >= boxOrigin.x() + toPixelsX(item.Left)
            && cursor.x() <= boxOrigin.x() + toPixelsX(item.Right)
            && cursor.y() >= boxOrigin.y() + toPixelsY(item.Top)
            && cursor.y() <= boxOrigin.y() + toPixelsY(item.Bottom);
        if (inside) {
            if (!item.IsButton || i == m_movingButtonIndex)
                break;
            m_movingButtonIndex = i;
            return TickResult::Nothing;
        }
        m_movingButtonIndex = -1;
    }
    if (m_movingButtonIndex != -1)
        return TickResult::Nothing;
    m_tipTicks = 0;
    return TickResult::StopTimerAndHideTip;
}
