#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

// Runs a step once the window manager has framed a window. On X11 a window learns the size of
// its frame only after it is mapped, so whatever is placed by its outer size waits for this.
class FrameWatcher : public QObject {
    Q_OBJECT
public:
    // Runs step at once when the window is framed already; otherwise once it is, if that
    // happens within a few seconds (a window without a frame never is).
    static void whenFramed(QWidget *window, std::function<void()> step);
    static bool isFramed(const QWidget *window);

private:
    FrameWatcher(QWidget *window, std::function<void()> step);
    void check();

    QPointer<QWidget> m_window;
    std::function<void()> m_step;
    QTimer m_poll;
    int m_checksLeft;
};
