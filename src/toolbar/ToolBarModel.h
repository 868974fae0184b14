#pragma once

#include "toolbar/ToolBarItem.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

// The toolbar's rules without a display: item geometry in twips, the hit test, the press
// state behind SelectedIndex and the hover and tick counting behind the tooltip.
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

    ToolBarModel(double twipsPerPixelX, double twipsPerPixelY);

    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonWidth(int intNewButtonWidth) { m_buttonWidth = intNewButtonWidth; }
    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int intNewButtonHeight) { m_buttonHeight = intNewButtonHeight; }
    bool ShowTips() const { return m_showTips; }
    void SetShowTips(bool bolNewShowTips) { m_showTips = bolNewShowTips; }

    // The bar's height: a button and a band of four pixels above and below it.
    int BoxHeightPixels() const;
    void Add(const QString &strCaption, int intStyle, int intImageIndex);
    int ItemCount() const { return int(m_items.size()); }
    const ToolBarItem &Item(int index) const { return m_items.at(std::size_t(index)); }
    QString ToolTipText(int intIndex) const { return Item(intIndex).Caption; }
    void SetToolTipText(int intIndex, const QString &strNewToolTipText);

    // The first item whose rectangle holds the point, edges included; -1 for none.
    int HitTest(double X, double Y) const;
    // An item's rectangle in pixels of the box, right and bottom exclusive.
    QRect pixelRect(int index) const;
    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;

    // The index of the button to draw pressed, or -1.
    int MouseDown(int Button, double X, double Y);
    // The index of the button to draw raised again, or -1.
    int MouseUp(int Button, double X, double Y);
    MoveResult MouseMove(int Button, double X, double Y);
    // One tooltip tick, given whether the main window is active, the cursor and the box's
    // top-left corner, both in screen pixels.
    TickResult TimerEvent(bool blnMainWindowActive, const QPoint &cursor, const QPoint &boxOrigin);

    int SelectedIndex() const { return m_selectedIndex; }
    int MovingButtonIndex() const { return m_movingButtonIndex; }
    int TipTicks() const { return m_tipTicks; }
    double twipsPerPixelX() const { return m_twipsPerPixelX; }
    double twipsPerPixelY() const { return m_twipsPerPixelY; }

private:
    bool isButton(int index) const { return index >= 0 && Item(index).IsButton; }
    TickResult walkItemsUnderCursor(const QPoint &cursor, const QPoint &boxOrigin);

    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    std::vector<ToolBarItem> m_items;
    int m_buttonWidth;
    int m_buttonHeight;
    bool m_showTips = false;
    int m_selectedIndex = 0;
    // The button held down by a forwarded left press, -1 when no left press is pending.
    int m_pressedIndex = -1;
    int m_tipTicks = 0;
    int m_movingButtonIndex = 0;
};
