#pragma once

#include "core/FingerPointer.h"

#include <optional>

// The program's resources by name. The numbers are those of the embedded asset files and of
// nothing else should spell them.

enum class Sound { Pop = 400, Crackle = 401 };

enum class Picture { Logo = 100, ToolBarButtons = 101, LargeBubbles = 102, SmallBubbles = 103, Surprise = 104 };

enum class Icon { Program = 1, Bulb = 300 };

// The finger pointers; the last one also marks links.
enum class Pointer { IndexFinger = 200, Thumb = 201, PointingHand = 202 };

enum class Clip { Loading = 110 };

// The picture of a finger choice; none for the desktop's arrow and for a choice the program
// does not know.
inline std::optional<Pointer> fingerPointer(FingerPointer finger)
{
    switch (finger) {
    case FingerPointer::IndexFinger:
        return Pointer::IndexFinger;
    case FingerPointer::Thumb:
        return Pointer::Thumb;
    case FingerPointer::Standard:
        break;
    }
    return std::nullopt;
}
