#pragma once

#include "toolbar/ToolBarModel.h"

#include <QImage>
#include <QPointer>
#include <QString>

class PictureBox;
class QPainter;
class QTimer;
#include "toolbar/ToolTipWindow.h"

// The owner-drawn toolbar: image buttons and separators drawn on a picture box handed to it.
// The host forwards the box's mouse and resize events and the tooltip timer's tick, and reads
// selectedIndex after mouseUp to learn which button was clicked (-1 for none).
class ToolBar {
public:
    // The system cursor's height, which the tooltip keeps three quarters of below the hot spot.
    static constexpr int CursorHeightPixels = 32;
    static constexpr int TipIntervalMs = 50;

    ToolBar();
    ~ToolBar();
    ToolBar(const ToolBar &) = delete;
    ToolBar &operator=(const ToolBar &) = delete;

    // The tooltip window; null until first used, and again after destroyToolTip.
    ToolTipWindow *toolTipWindow() const { return m_toolTip; }
    void setToolTipWindow(ToolTipWindow *toolTip);
    ::PictureBox *pictureBox() const { return m_box; }
    void setBox(::PictureBox *box);
    const QImage &strip() const { return m_strip; }
    void setStrip(const QImage &strip);
    int buttonWidth() const { return m_model.buttonWidth(); }
    void setButtonWidth(int width) { m_model.setButtonWidth(width); }
    int buttonHeight() const { return m_model.buttonHeight(); }
    void setButtonHeight(int height) { m_model.setButtonHeight(height); }
    QTimer *tipTimer() const { return m_timer; }
    void setTipTimer(QTimer *timer) { m_timer = timer; }
    bool showTips() const { return m_model.showTips(); }
    void setShowTips(bool shown) { m_model.setShowTips(shown); }

    void add(const QString &caption, int style, int imageIndex);
    QString toolTipText(int index) const { return m_model.toolTipText(index); }
    void setToolTipText(int index, const QString &text);

    // Button is a bit mask (1 left, 2 right, 4 middle); X and Y are twips of the box.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void resize();
    void tick();

    int selectedIndex() const { return m_model.selectedIndex(); }
    int movingButtonIndex() const { return m_model.movingButtonIndex(); }
    int itemCount() const { return m_model.itemCount(); }
    const ToolBarItem &item(int index) const { return m_model.item(index); }
    int hitTest(double x, double y) const { return m_model.hitTest(x, y); }
    const ToolBarModel &model() const { return m_model; }

    // Closes the tooltip window for good (a menu is opening); the next use creates it anew.
    void destroyToolTip();

private:
    void repaintWholeBar();
    void drawAllButtons(QPainter &painter);
    void drawButton(QPainter &painter, int index, bool pressed);
    void drawEdges(QPainter &painter);
    void showPressed(int index);
    void showRaised();
    ToolTipWindow *toolTip();
    void layoutToolTip(const QString &text);
    void showToolTip();
    void hideToolTip();
    void startTimer();
    void stopTimer();

    ToolBarModel m_model;
    ::PictureBox *m_box = nullptr;
    QImage m_strip;
    QTimer *m_timer = nullptr;
    QPointer<ToolTipWindow> m_toolTip;
};
