#pragma once

#include "Canvas.h"

#include <QList>

// The loading clip's frames: a red hand pump whose plunger goes down while its hose swells,
// on the cyan ground that the player makes transparent. Colours index the 256-colour palette.
class PumpArt {
public:
    static constexpr int Size = 32;
    static constexpr int FrameCount = 4;
    static Canvas frame(int n);
    static QList<Canvas> frames();
};
