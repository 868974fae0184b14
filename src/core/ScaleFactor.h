#pragma once

#include <QString>
#include <optional>

// QT_SCALE_FACTOR within what a window can be laid out at. Qt takes any number it reads: zero,
// a negative or a tiny factor makes the screen endless or of no size, a huge one a few pixels.
class ScaleFactor {
public:
    // Below a half the screen's logical area, and the sheet laid out over it, grows past four
    // times its pixels; at sixteen a 1024 x 768 screen is 64 x 48 logical pixels.
    static constexpr double Minimum = 0.5;
    static constexpr double Maximum = 16;

    // The variable's text to start Qt with: a number beyond a bound becomes the bound, NaN goes
    // (none), and text Qt does not read as a number stays, as Qt passes over it.
    static std::optional<QString> bounded(const QString &text);
};
