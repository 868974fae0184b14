#pragma once

#include "Canvas.h"

#include <QPoint>

// The three 32 x 32 two-colour pointers (colour 0 black, 1 white, transparent elsewhere).
class PointerArt {
public:
    static constexpr int Size = 32;
    static Canvas indexFinger();
    static Canvas thumb();
    static Canvas pointingHand();
    static QPoint indexFingerHotSpot() { return {15, 3}; }
    static QPoint thumbHotSpot() { return {15, 4}; }
    static QPoint pointingHandHotSpot() { return {6, 1}; }

private:
    // A fingertip seen from the nail side, pointing up, its top edge at y = top.
    static Canvas fingertip(double halfWidth, double top, double nailHalfWidth, double nailHeight);
};
