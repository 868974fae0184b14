#pragma once

#include "toolbar/ToolBarItem.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

// The toolbar's rules without a display: item geometry in pixels of the bar, the hit test, the press
// state behind selectedIndex and the hover and tick counting behind the tooltip.
// The caller performs what the results ask for (drawing, showing, hiding, the timer).
class ToolBarModel {
public:
    // Mouse buttons come as a bit mask: 1 left, 2 right, 4 middle.
    static constexpr int LeftButton = 1;
    enum class MoveResult { Nothing, HideTip, ArmTip };
    enum class TickResult { Nothing, StopTimer, ShowTip, StopTimerAndHideTip };

    static constexpr int BarPaddingPixels = 8;
    static constexpr int SeparatorPixels = 8;
    static constexpr int ShowAtTick = 10;
    static constexpr int LastCountedTick = 80;

    int buttonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int width) { m_buttonWidth = width; }
    int buttonHeight() const { return m_buttonHeight; }
    void setButtonHeight(int height) { m_buttonHeight = height; }
    bool showTips() const { return m_showTips; }
    void setShowTips(bool shown) { m_showTips = shown; }

    // The bar's height: a button and a band of four pixels above and below it.
    int boxHeight() const { return m_buttonHeight + BarPaddingPixels; }
    void add(const QString &caption, ToolBarItem::Style style, int imageIndex);
    int itemCount() const { return int(m_items.size()); }
    const ToolBarItem &item(int index) const { return m_items.at(std::size_t(index)); }
    QString toolTipText(int index) const { return item(index).caption; }
    void setToolTipText(int index, const QString &text);
    void setEnabled(int index, bool enabled);

    // The first item whose rectangle holds the point, edges included; -1 for none.
    int hitTest(double x, double y) const;
    // An item's rectangle in pixels of the box, right and bottom exclusive.
    QRect pixelRect(int index) const;

    // The index of the button to draw pressed, or -1.
    int mouseDown(int button, double x, double y);
    // The index of the button to draw raised again, or -1.
    int mouseUp(int button, double x, double y);
    MoveResult mouseMove(int button, double x, double y);
    // One tooltip tick, given whether the main window is active, the cursor and the box's
    // top-left corner, both in screen pixels.
    TickResult tick(bool mainWindowActive, const QPoint &cursor, const QPoint &boxOrigin);

    int selectedIndex() const { return m_selectedIndex; }
    int movingButtonIndex() const { return m_movingButtonIndex; }
    int tipTicks() const { return m_tipTicks; }

private:
    bool isButton(int index) const { return index >= 0 && item(index).isButton; }
    bool isPressable(int index) const { return isButton(index) && item(index).enabled; }
    TickResult walkItemsUnderCursor(const QPoint &cursor, const QPoint &boxOrigin);

    std::vector<ToolBarItem> m_items;
    int m_buttonWidth = 22;
    int m_buttonHeight = 22;
    bool m_showTips = false;
    int m_selectedIndex = 0;
    // The button held down by a forwarded left press, -1 when no left press is pending.
    int m_pressedIndex = -1;
    int m_tipTicks = 0;
    int m_movingButtonIndex = 0;
};
