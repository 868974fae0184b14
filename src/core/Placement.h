#pragma once

#include "core/AppState.h"

// Keeps a saved placement on the screen: an edge off the screen goes to 0, a size larger than
// the screen becomes the screen's. A size too small is left alone. All values in twips.
inline void clampPlacement(AppState &state, qint32 screenWidth, qint32 screenHeight)
{
    if (state.left < 0 || state.left > screenWidth)
        state.left = 0;
    if (state.top < 0 || state.top > screenHeight)
        state.top = 0;
    if (state.width > screenWidth)
        state.width = screenWidth;
    if (state.height > screenHeight)
        state.height = screenHeight;
}
