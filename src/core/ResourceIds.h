#pragma once

// The program's resources by name. The numbers are those of the embedded asset files and of
// the string table; nothing else should spell them.

enum class Sound { Pop = 400, Crackle = 401 };

enum class Picture { Logo = 100, ToolBarButtons = 101, LargeBubbles = 102, SmallBubbles = 103, Surprise = 104 };

enum class Icon { Program = 1, Bulb = 300 };

// The finger pointers, in the order of the Finger option; the last one also marks links.
enum class Pointer { IndexFinger = 200, Thumb = 201, PointingHand = 202 };

enum class Clip { Loading = 110 };

// Texts that exist once, whatever the interface language.
enum class Text {
    SettingsSection = 500,
    CopyrightYears = 501,
    SettingsApp = 502,
    AuthorName = 503,
    Credits = 505,
    AdviceCount = 1000,
};

// The pointer of the Finger option's first two choices (0 index finger, 1 thumb).
inline Pointer fingerPointer(int finger)
{
    return Pointer(int(Pointer::IndexFinger) + finger);
}
