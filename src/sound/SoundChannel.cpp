/*
 * Plays one clip of interleaved stereo samples into the output at a left and a right gain, from a
 * read position that start() and halt() reset to the clip's start; mix() fills what the clip lacks
 * with silence.
 */
#include "sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

namespace {
qint16 scaled(qint16 sample, double gain)
{
    return qint16(std::clamp(std::lround(sample * gain), -32768L, 32767L));
}
}

void SoundChannel::start(Clip clip, SoundPlacement::Gains gains)
{
    m_clip = std::move(clip);
    m_position = 0;
    m_gains = gains;
}

void SoundChannel::halt()
{
    m_clip.reset();
    m_position = 0;
}

bool SoundChannel::isPlaying() const
{
    return m_clip && m_position + 1 < m_clip->size();
}

void SoundChannel::mix(qint16 *output, int frames)
{
    const size_t wanted = size_t(std::max(frames, 0)) * 2;
    size_t written = 0;
    if (m_clip) {
        const std::vector<qint16> &samples = *m_clip;
        // Copies whole left-right pairs only, so a clip of odd length never plays its last sample,
        // which isPlaying() also leaves out.
        for (; written + 1 < wanted && m_position + 1 < samples.size(); written += 2, m_position += 2) {
            output[written] = scaled(samples[m_position], m_gains.left);
            output[written + 1] = scaled(samples[m_position + 1], m_gains.right);
        }
    }
    std::fill(output + written, output + wanted, qint16(0));
}
