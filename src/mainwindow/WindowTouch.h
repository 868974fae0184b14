#pragma once

#include <QObject>

class MainWindow;

// Touch on the main window: each finger on the sheet pops like a left press and drags like the
// left button held, several at once; a finger on the toolbar clicks like the left button.
class WindowTouch : public QObject {
    Q_OBJECT
public:
    explicit WindowTouch(MainWindow &window);

private:
    void connectSheet();
    void connectToolBar();

    MainWindow &m_window;
};
