#pragma once

#include "Canvas.h"

// The toolbar's image strip: five 30 x 30 symbols in row 0 and their masks in row 1.
class ToolbarArt {
public:
    static constexpr int Cell = 30;
    static Canvas strip();

    static Canvas raisedHand();
    static Canvas bubble();
    static Canvas wrungStrip();
    static Canvas paperAndPen();
    static Canvas questionMark();
};
