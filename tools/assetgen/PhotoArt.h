#pragma once

#include "Canvas.h"

// The about dialog's hidden picture: an evening sea with a soap bubble and a strip of bubble
// wrap, rendered in full colour and dithered to the 256-colour palette.
class PhotoArt {
public:
    static constexpr int Size = 240;
    static Canvas picture();
};
