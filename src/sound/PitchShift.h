#pragma once

#include <QtGlobal>
#include <vector>

// Replays interleaved 16-bit samples at another speed: a ratio above 1 raises the pitch and
// shortens the sound by the same factor. Linear interpolation is enough for a short pop.
class PitchShift {
public:
    static std::vector<qint16> resample(const qint16 *samples, qsizetype frames, int channels, double ratio);
};
