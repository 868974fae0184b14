#pragma once

// Where a sound is heard and how loud: a pan from -1 (full left) to +1 (full right) turned into
// one gain per side with constant power, so a sound keeps its loudness wherever it sits.
// Gains are relative to the sound as recorded. The pop already peaks close to full scale, so
// no gain may exceed 1: the loudest case, a sound at the edge of the reach and at the top of
// the level spread, plays its near side as recorded, and a centred sound at the middle level
// plays about 4 dB below that on each side.
class SoundPlacement {
public:
    // No sound goes further than this towards one side: hard-panned pops are harsh on
    // headphones.
    static constexpr double Reach = 0.6;
    // Levels vary by at most this much either way.
    static constexpr double LevelSpreadDb = 1.5;

    struct Gains {
        double left;
        double right;
    };

    // The pan of something at x in a window this wide: its left edge at -Reach, its right
    // edge at +Reach, beyond them no further.
    static double panAt(double x, double width);
    static Gains gains(double pan, double levelDb = 0.0);
};
