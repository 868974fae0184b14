#pragma once

#include "core/BubbleSize.h"

#include <array>

class RandomSource;

// Keeps a run of pops from sounding like one sample repeated: each pop takes one of a few
// pitch variants, never the same one twice running, at a level varied within the spread.
// It rolls its own random source, so the sheet's rolls keep their sequence.
class SoundVariation {
public:
    // Playback speeds of the variants, within 4 % either way; a faster one is higher and shorter.
    static constexpr std::array<double, 5> PitchRatios{0.96, 0.98, 1.0, 1.02, 1.04};
    static constexpr int SizeCount = qToUnderlying(BubbleSize::UltraSuperLarge) + 1;
    // A larger bubble holds more air and pops lower: two semitones a size step.
    static constexpr double SemitonesPerSize = -2.0;

    // The playback speed for a bubble size on top of the variant's; a size the program does not
    // know sounds as the default one, as it draws.
    static double sizeRatio(BubbleSize size);

    struct Voice {
        int variant;
        double levelDb;
    };

    explicit SoundVariation(RandomSource &random);
    Voice next();

private:
    int nextVariant();

    RandomSource &m_random;
    int m_lastVariant = -1;
};
