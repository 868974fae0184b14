#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class PictureBox;
class cAnimate;

// The small tool window that shows the pump clip, a line of text and the progress bar while
// the sheet is drawn. The whole screen shows the hourglass while it is loaded.
class frmGauge : public QWidget {
    Q_OBJECT
public:
    // The gauge centres itself on mainWindow when that window is visible.
    explicit frmGauge(QWidget *mainWindow = nullptr);
    ~frmGauge() override;

    // Lays the gauge out, binds GaugeProgress, starts the clip, places and shows it.
    void Load();

    static QString LoadingText(bool language);
    static QString Caption(bool language);
    QString printedText() const { return m_text; }

protected:
    // Closing by any means unloads: the default pointer comes back and the clip is released.
    void closeEvent(QCloseEvent *event) override;

private:
    void layOutControls();
    void startClip();
    void drawBackground();
    void place();
    void restoreDefaultPointer();

    QPointer<QWidget> m_mainWindow;
    PictureBox *m_background = nullptr;
    PictureBox *picAnime = nullptr;
    PictureBox *picGauge = nullptr;
    std::unique_ptr<cAnimate> m_animate;
    QString m_text;
    bool m_hourglass = false;
};
