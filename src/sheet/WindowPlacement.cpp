#include "sheet/WindowPlacement.h"

#include "core/AppState.h"
#include "core/Placement.h"
#include "platform/FrameWatcher.h"
#include "platform/cWindow.h"

#include <QApplication>
#include <QWidget>

void WindowPlacement::apply(AppState &state)
{
    ClampPlacement(state, cWindow::ScreenWidthTwips(), cWindow::ScreenHeightTwips());
    m_placement = QRect(state.Left, state.Top, state.Width, state.Height);
    m_pending = true;
    cWindow::SetFrameGeometry(m_window, cWindow::toPixels(m_placement));
}

void WindowPlacement::showInSavedState(const AppState &state)
{
    // The gauge has been framed meanwhile: its frame is a closer guess than none.
    cWindow::SetFrameGeometry(m_window, cWindow::toPixels(m_placement));
    if (state.MaxOnStart || state.WindowState == 2)
        m_window->showMaximized();
    else if (state.WindowState == 1)
        m_window->showMinimized();
    else
        m_window->show();
    FrameWatcher::whenFramed(m_window, [this] { fit(); });
}

void WindowPlacement::fit()
{
    // The saved placement is the outer window's; it fits once the window manager has told the
    // frame, in the restored state, whenever the window first gets there.
    if (!m_pending || !cWindow::IsRestored(m_window) || !FrameWatcher::isFramed(m_window))
        return;
    cWindow::SetFrameGeometry(m_window, cWindow::toPixels(m_placement));
    m_pending = false;
    // The greeting may have been centred over the window before its frame was known.
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && dialog->parentWidget() == m_window)
        cWindow::SetChildWindowPos(m_window, dialog);
}

std::optional<SettingsStore::Placement> WindowPlacement::restored() const
{
    // A window never shown restored keeps the placement it was given.
    const std::optional<QRect> twips = m_pending ? m_placement : cWindow::GetPlacement(m_window);
    if (!twips)
        return std::nullopt;
    return SettingsStore::Placement{twips->left(), twips->top(), twips->width(), twips->height()};
}
