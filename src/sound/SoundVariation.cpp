/*
 * Draws each pop's pitch variant and level from its own random source, and gives the playback
 * speed for a bubble size.
 */
#include "sound/SoundVariation.h"

#include "core/RandomSource.h"
#include "sound/SoundPlacement.h"

#include <QtGlobal>
#include <cmath>

namespace {
constexpr int VariantCount = int(SoundVariation::PitchRatios.size());
}

SoundVariation::SoundVariation(RandomSource &random) : m_random(random) {}

double SoundVariation::sizeRatio(BubbleSize size)
{
    const int step = int(size);
    if (step < 0 || step >= SizeCount)
        return 1.0;
    // Size 1 plays at 2^(-1/6), about 0.891 of the speed; size 0 at 1.
    return std::exp2(step * SemitonesPerSize / 12.0);
}

SoundVariation::Voice SoundVariation::next()
{
    const int variant = nextVariant();
    const double levelDb = (2 * m_random.uniform() - 1) * SoundPlacement::LevelSpreadDb;
    return {variant, levelDb};
}

// Uniform over the variants other than the last one played.
int SoundVariation::nextVariant()
{
    const int choices = m_lastVariant < 0 ? VariantCount : VariantCount - 1;
    // With variant 2 played last, 4 choices remain; a roll of 0.6 gives 2, shifted past the last
    // one to 3. qMin keeps a roll of 1 in range.
    int variant = qMin(int(std::floor(m_random.uniform() * choices)), choices - 1);
    if (m_lastVariant >= 0 && variant >= m_lastVariant)
        ++variant;
    m_lastVariant = variant;
    return variant;
}
