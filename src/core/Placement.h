#pragma once

#include "core/AppState.h"

// Keeps a saved placement on the screen: an edge off the screen goes to 0, a size larger than
// the screen becomes the screen's. A size too small is left alone. All values in twips.
inline void ClampPlacement(AppState &state, qint32 screenWidth, qint32 screenHeight)
{
    if (state.Left < 0 || state.Left > screenWidth)
        state.Left = 0;
    if (state.Top < 0 || state.Top > screenHeight)
        state.Top = 0;
    if (state.Width > screenWidth)
        state.Width = screenWidth;
    if (state.Height > screenHeight)
        state.Height = screenHeight;
}
