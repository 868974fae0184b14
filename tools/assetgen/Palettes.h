#pragma once

#include <QList>
#include <QRgb>

// The colour tables of the asset files.
class Palettes {
public:
    // Indices of the standard 16-colour palette.
    enum Standard : quint8 {
        Black, DarkRed, DarkGreen, DarkYellow, DarkBlue, DarkMagenta, DarkCyan, LightGrey,
        Grey, Red, Green, Yellow, Blue, Magenta, Cyan, White
    };

    static QList<QRgb> standard16();
    static QList<QRgb> monochrome();
    // 256 colours: the 16 standard ones, a 6x6x6 colour cube, a grey ramp, then cyan at 254
    // (the clip's transparent ground) and white at 255.
    static QList<QRgb> clip256();
    static constexpr int ClipCyan = 254;
    static constexpr int ClipWhite = 255;
    static int cubeIndex(int r, int g, int b) { return 16 + 36 * r + 6 * g + b; }
    static int greyIndex(int level) { return 232 + level; } // level 0..21
    static constexpr int GreyLevels = 22;
};
