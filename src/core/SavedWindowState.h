#pragma once

#include <QtGlobal>

// The main window's state as saved between runs. Stored as a 32-bit number, so that a number
// the program does not know is kept as read and written back unchanged; it shows as Normal.
enum class SavedWindowState : qint32 { Normal, Minimized, Maximized };
