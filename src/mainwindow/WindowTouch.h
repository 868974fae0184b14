#pragma once

#include "platform/TouchInput.h"

#include <QObject>

class MainWindow;
class ToolBar;

// Touch on the toolbar: a finger clicks like the left button.
class WindowTouch : public QObject {
    Q_OBJECT
public:
    explicit WindowTouch(MainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ToolBar &m_bar;
    TouchInput m_finger{TouchInput::Fingers::FirstOnly};
};
