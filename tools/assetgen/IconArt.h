#pragma once

#include "Canvas.h"

// The application icon (a bubble on a light grey tile) and the advice panel's light bulb.
class IconArt {
public:
    static Canvas bubbleTile(int size);
    static Canvas bubbleTileMonochrome();
    static Canvas lightBulb();
};
