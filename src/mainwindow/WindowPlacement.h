#pragma once

#include "core/SavedWindowState.h"
#include "core/SettingsStore.h"

#include <QRect>
#include <optional>

struct AppState;
class QWidget;

// The main window's saved placement: the outer rectangle in twips, applied before the window
// shows and kept until the window has been framed in its restored state, so that a start
// maximised or minimised saves back what it loaded instead of drifting by a frame.
class WindowPlacement {
public:
    explicit WindowPlacement(QWidget *window) : m_window(window) {}

    // Clamps the saved placement, and the window's minimum size, to the screen's free area and
    // gives the placement to the window.
    void apply(AppState &state);
    // Shows the window in its saved state: normal, minimised or maximised.
    void showInSavedState(const AppState &state);
    // Places the window once its frame is known in the restored state; on any state change.
    void fit();
    // The restored outer rectangle to save; none for a window that cannot tell it.
    std::optional<SettingsStore::Placement> restored() const;
    // The window state to save: the window's own once it has been shown in its saved state, the
    // loaded one before, so an early close keeps it.
    SavedWindowState stateToSave(const AppState &state) const;

private:
    QWidget *m_window;
    QRect m_placement;
    bool m_pending = false;
    bool m_shown = false;
};
