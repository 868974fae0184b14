#pragma once

#include "core/Language.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class AppContext;
class PictureBox;
class ClipPlayer;
class QProgressBar;

// The small tool window that shows the pump clip, a line of text and the progress bar while
// the sheet is drawn. The whole screen shows the hourglass while it is loaded.
class LoadingWindow : public QWidget {
    Q_OBJECT
public:
    // The gauge centres itself on mainWindow when that window is visible.
    LoadingWindow(const AppContext &context, QWidget *mainWindow = nullptr);
    ~LoadingWindow() override;

    // Lays the gauge out with a fresh bar, starts the clip, places and shows it.
    void load();
    // The bar's share, 0 to 100; beyond either end it stays at that end.
    void setProgress(int percent);

    QString printedText() const { return m_text; }

protected:
    // Closing by any means unloads: the default pointer comes back and the clip is released.
    void closeEvent(QCloseEvent *event) override;
    // A dialog or the help opened while the sheet is drawn comes first: the gauge stays on top
    // of every other window, so it steps aside until they are closed.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOpenedOver(const QWidget &widget) const;
    bool anyOpenedOver() const;
    void stepAside();
    void comeBack();
    void layOutControls();
    void startClip();
    void drawBackground();
    void place();
    void restoreDefaultPointer();

    const AppContext &m_context;
    QPointer<QWidget> m_mainWindow;
    PictureBox *m_background = nullptr;
    PictureBox *m_animationBox = nullptr;
    PictureBox *m_gaugeBox = nullptr;
    QProgressBar *m_progress = nullptr;
    std::unique_ptr<ClipPlayer> m_animate;
    QString m_text;
    bool m_hourglass = false;
    bool m_steppedAside = false;
};
