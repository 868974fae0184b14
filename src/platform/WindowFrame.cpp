#include "platform/WindowFrame.h"

#include "platform/FrameWatcher.h"
#include "platform/ScreenUnits.h"

#include <QWidget>
#include <QWindow>

namespace {
// Window managers give every decorated window of a session the same frame, so the last one
// seen is the best guess for a window that is not framed yet.
QMargins &lastSeenFrame()
{
    static QMargins margins;
    return margins;
}
}

bool WindowFrame::isRestored(const QWidget *window)
{
    return !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

std::optional<QRect> WindowFrame::placementTwips(const QWidget *window)
{
    if (!window)
        return std::nullopt;
    const QRect client = isRestored(window) ? window->geometry() : window->normalGeometry();
    if (!client.isValid())
        return std::nullopt;
    // A maximised window's frame is not the one it has when restored.
    const QMargins frame = isRestored(window) ? frameMargins(window) : lastSeenFrame();
    return ScreenUnits::toTwips(client.marginsAdded(frame));
}

void WindowFrame::setFrameGeometry(QWidget *window, const QRect &frame)
{
    const QMargins margins = frameMargins(window);
    window->resize(frame.size().shrunkBy(margins));
    // QWidget::move places a window by its frame.
    window->move(frame.topLeft());
}

QMargins WindowFrame::frameMargins(const QWidget *window)
{
    if (!window || !window->isWindow() || hasNoFrame(window))
        return {};
    if (!FrameWatcher::isFramed(window))
        return lastSeenFrame();
    const QMargins margins = window->windowHandle()->frameMargins();
    if (isRestored(window))
        lastSeenFrame() = margins;
    return margins;
}

qint32 WindowFrame::frameWidthTwips(const QWidget *window)
{
    const QMargins frame = frameMargins(window);
    return ScreenUnits::toTwipsX(frame.left() + frame.right());
}

qint32 WindowFrame::frameHeightTwips(const QWidget *window)
{
    const QMargins frame = frameMargins(window);
    return ScreenUnits::toTwipsY(frame.top() + frame.bottom());
}

void WindowFrame::setKeepOnTop(QWidget *window, bool onTop)
{
    if (!window)
        return;
    // QWidget::setWindowFlag would hide and re-show the window; the QWindow flag does not.
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    else
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool WindowFrame::hasNoFrame(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip
        || type == Qt::SplashScreen;
}
