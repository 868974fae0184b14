#pragma once

#include <memory>

class PictureBox;
class QTimer;
class cToolBar;
class frmTokalo;

// The main window's toolbar: its buttons from the command table, the pointer's events on its
// picture box, and the tips in the interface language.
class MainToolBar {
public:
    static constexpr int ButtonPixels = 30;

    MainToolBar(frmTokalo &window, PictureBox *box);
    ~MainToolBar();

    // Adds the buttons and separators; the tips show when showTips is set.
    void create(bool showTips);
    void ApplyLanguage(bool language);
    void runCommand(int index);
    cToolBar &bar() const { return *m_toolBar; }

private:
    void connectEvents();

    frmTokalo &m_window;
    PictureBox *m_box;
    std::unique_ptr<cToolBar> m_toolBar;
    QTimer *tmrToolTip;
};
