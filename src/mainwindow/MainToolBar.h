#pragma once

#include "core/Language.h"

#include <memory>

class PictureBox;
class QTimer;
class ToolBar;
class MainWindow;

// The main window's toolbar: its buttons from the command table, the pointer's events on its
// picture box, and the tips in the interface language.
class MainToolBar {
public:
    static constexpr int ButtonPixels = 30;

    MainToolBar(MainWindow &window, PictureBox *box);
    ~MainToolBar();

    // Adds the buttons and separators; the tips show when showTips is set.
    void create(bool showTips);
    void applyLanguage(Language language);
    void runCommand(int index);
    ToolBar &bar() const { return *m_toolBar; }

private:
    void connectEvents();

    MainWindow &m_window;
    PictureBox *m_box;
    std::unique_ptr<ToolBar> m_toolBar;
    QTimer *m_toolTipTimer;
};
