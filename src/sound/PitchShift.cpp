/*
 * Resamples interleaved 16-bit audio by linear interpolation, taking one output frame every ratio
 * input frames; frames read past the end count as silence.
 */
#include "sound/PitchShift.h"

#include <cmath>

std::vector<qint16> PitchShift::resample(const qint16 *samples, qsizetype frames, int channels, double ratio)
{
    const auto outFrames = qsizetype(std::llround(double(frames) / ratio));
    std::vector<qint16> out(size_t(outFrames * channels));
    // Past the last frame the sound has ended: interpolate towards silence.
    const auto at = [&](qsizetype frame, int channel) {
        return frame < frames ? double(samples[frame * channels + channel]) : 0.0;
    };
    for (qsizetype i = 0; i < outFrames; ++i) {
        // With 100 frames and ratio 0.5, 200 frames come out; output frame 3 sits at position 1.5,
        // so weight 0.5 averages input frames 1 and 2.
        const double position = double(i) * ratio;
        const auto frame = qsizetype(position);
        const double weight = position - double(frame);
        for (int c = 0; c < channels; ++c) {
            const double value = at(frame, c) * (1 - weight) + at(frame + 1, c) * weight;
            out[size_t(i * channels + c)] = qint16(std::lround(value));
        }
    }
    return out;
}
