/*
 * Turns a position in a window into a pan, and a pan and a level into constant-power left and
 * right gains, both clamped and scaled down by the headroom.
 */
#include "sound/SoundPlacement.h"

#include <QtGlobal>
#include <cmath>
#include <numbers>

namespace {
double angleFor(double pan)
{
    // Pan -1..+1 maps to 0..π/2; the reach keeps it within 0.1π..0.4π, so at -0.6 the left gain's
    // cosine is about 0.95 and the right's sine about 0.31.
    return (qBound(-SoundPlacement::Reach, pan, SoundPlacement::Reach) + 1.0) * std::numbers::pi / 4;
}

double gainForDb(double db)
{
    return std::pow(10.0, db / 20);
}

// The near side's gain in the loudest case; dividing by it keeps every gain at most 1.
double headroom()
{
    return std::cos(angleFor(-SoundPlacement::Reach)) * gainForDb(SoundPlacement::LevelSpreadDb);
}
}

double SoundPlacement::panAt(double x, double width)
{
    if (width <= 0)
        return 0.0;
    return qBound(-Reach, (2 * x / width - 1) * Reach, Reach);
}

SoundPlacement::Gains SoundPlacement::gains(double pan, double levelDb)
{
    const double angle = angleFor(pan);
    const double level = gainForDb(qBound(-LevelSpreadDb, levelDb, LevelSpreadDb)) / headroom();
    return {std::cos(angle) * level, std::sin(angle) * level};
}
