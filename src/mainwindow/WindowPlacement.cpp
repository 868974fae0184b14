#include "mainwindow/WindowPlacement.h"

#include "core/AppState.h"
#include "core/Placement.h"
#include "platform/FrameWatcher.h"
#include "platform/ScreenUnits.h"
#include "platform/WindowCentring.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QWidget>

namespace {
// The window never opens larger than the screen's free area: at a large scale the minimum that
// keeps the toolbar whole gives way, the bar is cut and the close box stays on the screen.
void fitMinimumToScreen(QWidget *window)
{
    const QSize room = QSize(ScreenUnits::availableWidth(), ScreenUnits::availableHeight())
                           .shrunkBy(WindowFrame::frameMargins(window));
    if (!room.isEmpty())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
}
}

void WindowPlacement::apply(AppState &state)
{
    fitMinimumToScreen(m_window);
    const QSize minimum = m_window->minimumSize();
    clampPlacement(state, ScreenUnits::toTwipsX(ScreenUnits::availableWidth()),
                   ScreenUnits::toTwipsY(ScreenUnits::availableHeight()), ScreenUnits::toTwipsX(minimum.width()),
                   ScreenUnits::toTwipsY(minimum.height()));
    m_placement = QRect(state.left, state.top, state.width, state.height);
    m_pending = true;
    WindowFrame::setFrameGeometry(m_window, ScreenUnits::toPixels(m_placement));
}

void WindowPlacement::showInSavedState(const AppState &state)
{
    // The gauge has been framed meanwhile: its frame is a closer guess than none.
    WindowFrame::setFrameGeometry(m_window, ScreenUnits::toPixels(m_placement));
    if (state.maxOnStart || state.windowState == SavedWindowState::Maximized)
        m_window->showMaximized();
    else if (state.windowState == SavedWindowState::Minimized)
        m_window->showMinimized();
    else
        m_window->show();
    m_shown = true;
    FrameWatcher::whenFramed(m_window, [this] { fit(); });
}

void WindowPlacement::fit()
{
    // The saved placement is the outer window's; it fits once the window manager has told the
    // frame, in the restored state, whenever the window first gets there.
    if (!m_pending || !WindowFrame::isRestored(m_window) || !FrameWatcher::isFramed(m_window))
        return;
    // The frame is known now, and takes its share of the screen.
    fitMinimumToScreen(m_window);
    WindowFrame::setFrameGeometry(m_window, ScreenUnits::toPixels(m_placement));
    m_pending = false;
    // The greeting may have been centred over the window before its frame was known.
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && dialog->parentWidget() == m_window)
        WindowCentring::centreOver(m_window, dialog);
}

std::optional<SettingsStore::Placement> WindowPlacement::restored() const
{
    // A window never shown restored keeps the placement it was given.
    const std::optional<QRect> twips = m_pending ? m_placement : WindowFrame::placementTwips(m_window);
    if (!twips)
        return std::nullopt;
    return SettingsStore::Placement{twips->left(), twips->top(), twips->width(), twips->height()};
}

SavedWindowState WindowPlacement::stateToSave(const AppState &state) const
{
    if (!m_shown)
        return state.windowState;
    return m_window->isMinimized() ? SavedWindowState::Minimized
        : m_window->isMaximized()  ? SavedWindowState::Maximized
                                   : SavedWindowState::Normal;
}
