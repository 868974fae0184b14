#pragma once

#include "core/BubbleGrid.h"
#include "core/ResourceIds.h"

#include <optional>

// What the window must do after one pop or crackle, in this order: play the sound, draw the
// popped cell, refresh the window. An attempt that pops nothing asks for nothing.
struct PopOutcome {
    std::optional<BubbleGrid::Cell> cell;
    std::optional<Sound> sound;
    bool refresh = false;

    bool operator==(const PopOutcome &) const = default;
};
