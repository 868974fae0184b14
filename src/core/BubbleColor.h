#pragma once

#include <QtGlobal>

// The bubbles' colour. Stored as a 32-bit number, so that a number the program does not know
// is kept as read and written back unchanged; it draws, and shows in the dialog, as the default.
enum class BubbleColor : qint32 { White, Blue, Pink };
