#pragma once

#include "toolbar/ToolBarModel.h"

#include <QImage>
#include <QPointer>
#include <QString>

class PictureBox;
class QPainter;
class QTimer;
#include "toolbar/frmToolTips.h"

// The owner-drawn toolbar: image buttons and separators drawn on a picture box handed to it.
// The host forwards the box's mouse and resize events and the tooltip timer's tick, and reads
// SelectedIndex after MouseUp to learn which button was clicked (-1 for none).
class cToolBar {
public:
    // The system cursor's height, which the tooltip keeps three quarters of below the hot spot.
    static constexpr int CursorHeightPixels = 32;
    static constexpr int TipIntervalMs = 50;

    cToolBar();
    ~cToolBar();
    cToolBar(const cToolBar &) = delete;
    cToolBar &operator=(const cToolBar &) = delete;

    // The tooltip window; null until first used, and again after DestroyToolTip.
    frmToolTips *ToolTipForm() const { return m_toolTip; }
    void SetToolTipForm(frmToolTips *frmNewToolTip);
    ::PictureBox *PictureBox() const { return m_box; }
    void SetPictureBox(::PictureBox *ctlNewPicture);
    const QImage &ImagePictureBox() const { return m_strip; }
    void SetImagePictureBox(const QImage &strip);
    int ButtonWidth() const { return m_model.ButtonWidth(); }
    void SetButtonWidth(int intNewButtonWidth) { m_model.SetButtonWidth(intNewButtonWidth); }
    int ButtonHeight() const { return m_model.ButtonHeight(); }
    void SetButtonHeight(int intNewButtonHeight) { m_model.SetButtonHeight(intNewButtonHeight); }
    QTimer *TipHelpTimer() const { return m_timer; }
    void SetTipHelpTimer(QTimer *ctlNewTimer) { m_timer = ctlNewTimer; }
    bool ShowTips() const { return m_model.ShowTips(); }
    void SetShowTips(bool bolNewShowTips) { m_model.SetShowTips(bolNewShowTips); }

    void Add(const QString &strCaption, int intStyle, int intImageIndex);
    QString ToolTipText(int intIndex) const { return m_model.ToolTipText(intIndex); }
    void SetToolTipText(int intIndex, const QString &strNewToolTipText);

    // Button is a bit mask (1 left, 2 right, 4 middle); X and Y are twips of the box.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    void Resize();
    void TimerEvent();

    int SelectedIndex() const { return m_model.SelectedIndex(); }
    int MovingButtonIndex() const { return m_model.MovingButtonIndex(); }
    int ItemCount() const { return m_model.ItemCount(); }
    const ToolBarItem &Item(int index) const { return m_model.Item(index); }
    int HitTest(double X, double Y) const { return m_model.HitTest(X, Y); }
    const ToolBarModel &model() const { return m_model; }

    // Closes the tooltip window for good (a menu is opening); the next use creates it anew.
    void DestroyToolTip();

private:
    void repaintWholeBar();
    void DrawAllButtons(QPainter &painter);
    void DrawButton(QPainter &painter, int index, bool pressed);
    void DrawToolBarEdges(QPainter &painter);
    void showPressed(int index);
    void showRaised();
    frmToolTips *toolTip();
    void LayoutToolTip(const QString &text);
    void showToolTip();
    void hideToolTip();
    void startTimer();
    void stopTimer();

    ToolBarModel m_model;
    ::PictureBox *m_box = nullptr;
    QImage m_strip;
    QTimer *m_timer = nullptr;
    QPointer<frmToolTips> m_toolTip;
};
