#pragma once

#include "platform/PictureBox.h"
#include "toolbar/ToolBarModel.h"
#include "toolbar/ToolTipWindow.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

class QPainter;

// The owner-drawn toolbar: image buttons and separators drawn into its own picture, their
// tooltips, and the press, hover and click rules of its model. The mouse and a finger come in
// alike, in pixels of the bar; a click on a button is told by clicked().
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

    void add(const QString &caption, int style, int imageIndex);
    void setToolTipText(int index, const QString &text);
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
    // A left release over the button the left press went down on.
    void clicked(int index);
    void leftDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintWholeBar();
    void drawAllButtons(QPainter &painter);
    void drawButton(QPainter &painter, int index, bool pressed);
    void drawEdges(QPainter &painter);
    void showPressed(int index);
    void showRaised();
    ToolTipWindow *toolTip();
    void layOutToolTip(const QString &text);
    void showToolTip();
    void hideToolTip();

    ToolBarModel m_model;
    QImage m_strip;
    QTimer m_tipTimer;
    QPointer<ToolTipWindow> m_toolTip;
};
