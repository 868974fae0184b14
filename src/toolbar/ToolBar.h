#pragma once

#include "platform/PictureBox.h"
#include "platform/TouchInput.h"
#include "toolbar/ToolBarModel.h"
#include "toolbar/ToolTipWindow.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <vector>

class QAction;
class QPainter;

// The owner-drawn toolbar: image buttons and separators drawn into its own picture, their
// tooltips, and the press, hover and click rules of its model. Each button stands for an action:
// a click triggers it, its tip is the action's tooltip and a disabled action disables it. The
// mouse and a finger come in alike, in pixels of the bar.
class ToolBar : public PictureBox {
    Q_OBJECT
public:
    // The system cursor's height, which the tooltip keeps three quarters of below the hot spot.
    static constexpr int CursorHeightPixels = 32;
    static constexpr int TipIntervalMs = 50;

    // `strip` holds the buttons' pictures in a row of square cells of `buttonPixels`, and their
    // masks in a second row below.
    ToolBar(const QImage &strip, int buttonPixels, QWidget *parent = nullptr);
    ~ToolBar() override;

    // A button showing the strip's picture `imageIndex`; the action stays its owner's.
    void addButton(QAction *action, int imageIndex);
    void addSeparator();
    // The action of a button item; null for a separator or an index of no item.
    QAction *buttonAction(int index) const;
    bool showTips() const { return m_model.showTips(); }
    void setShowTips(bool shown) { m_model.setShowTips(shown); }

    void pointerPressed(Qt::MouseButton button, const QPointF &at);
    void pointerMoved(Qt::MouseButtons held, const QPointF &at);
    void pointerReleased(Qt::MouseButton button, const QPointF &at);
    // One tick of the tooltip's timer.
    void tick();
    const QTimer &tipTimer() const { return m_tipTimer; }

    const ToolBarModel &model() const { return m_model; }
    // The tooltip window; null until first used, and again after destroyToolTip.
    ToolTipWindow *toolTipWindow() const { return m_toolTip; }
    // Closes the tooltip window for good (a menu is opening); the next use creates it anew.
    void destroyToolTip();

signals:
    void leftDoubleClicked();

protected:
    // A finger clicks like the left button: the first one down until it lifts.
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void itemAdded();
    void followAction(int index);
    void repaintWholeBar();
    void drawAllButtons(QPainter &painter);
    void drawButton(QPainter &painter, int index, bool pressed);
    void drawPicture(QPainter &painter, const QPoint &place, const QRect &cell);
    QImage greyedPicture(const QRect &cell) const;
    void drawEdges(QPainter &painter);
    void showPressed(int index);
    void showRaised();
    ToolTipWindow *toolTip();
    void layOutToolTip(const QString &text);
    void showToolTip();
    void hideToolTip();

    ToolBarModel m_model;
    // One per item of the model, null for a separator.
    std::vector<QPointer<QAction>> m_actions;
    QImage m_strip;
    QTimer m_tipTimer;
    QPointer<ToolTipWindow> m_toolTip;
    TouchInput m_finger{TouchInput::Fingers::FirstOnly};
};
