/*
 * Polls a window every 10 ms until the window manager reports its frame margins, then runs the
 * given step once. Each watcher is parented to the window and deletes itself when the step has run
 * or its checks run out.
 */
#include "platform/FrameWatcher.h"

#include <QWidget>
#include <QWindow>

namespace {
// The frame comes with the window manager's first answers, a few frames after the window shows.
constexpr int PollMs = 10;
// 300 checks of 10 ms: about three seconds before the step is dropped unrun.
constexpr int MaxChecks = 300;
}

FrameWatcher::FrameWatcher(QWidget *window, std::function<void()> step)
    : QObject(window), m_window(window), m_step(std::move(step)), m_checksLeft(MaxChecks)
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &FrameWatcher::check);
    m_poll.start();
}

void FrameWatcher::whenFramed(QWidget *window, std::function<void()> step)
{
    if (!window)
        return;
    if (isFramed(window))
        step();
    else
        new FrameWatcher(window, std::move(step));
}

bool FrameWatcher::isFramed(const QWidget *window)
{
    // Null margins mean no frame has been reported yet; a destroyed window leaves the pointer null
    // and is never framed.
    return window && window->isVisible() && window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
}

void FrameWatcher::check()
{
    if (isFramed(m_window)) {
        m_poll.stop();
        m_step();
        deleteLater();
    } else if (--m_checksLeft <= 0) {
        m_poll.stop();
        deleteLater();
    }
}
