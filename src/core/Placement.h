#pragma once

#include "core/AppState.h"

// Keeps a saved placement on the screen: an edge off the screen goes to 0, a size larger than
// the screen becomes the screen's, and a size below the window's minimum (zero and negative
// ones too) becomes the default, the screen's, so that no stored value can hide the window.
// All values in twips.
inline void clampPlacement(AppState &state, qint32 screenWidth, qint32 screenHeight, qint32 minimumWidth,
                           qint32 minimumHeight)
{
    if (state.left < 0 || state.left > screenWidth)
        state.left = 0;
    if (state.top < 0 || state.top > screenHeight)
        state.top = 0;
    if (state.width > screenWidth || state.width < minimumWidth || state.width <= 0)
        state.width = screenWidth;
    if (state.height > screenHeight || state.height < minimumHeight || state.height <= 0)
        state.height = screenHeight;
}
