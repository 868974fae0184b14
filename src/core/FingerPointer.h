#pragma once

#include <QtGlobal>

// The pointer over the sheet: one of the two fingers or the desktop's own arrow. Stored as a
// 32-bit number, so that a number the program does not know is kept as read and written back
// unchanged; such a number leaves the pointer as it is.
enum class FingerPointer : qint32 { IndexFinger, Thumb, Standard };
