#pragma once

#include "sound/SoundPlacement.h"

#include <QtGlobal>
#include <memory>
#include <vector>

// The program's one voice: a sound in the device's format, played from its start at its two
// gains; a new sound cuts the one playing. Not locked itself: the player holds the device's
// lock around every call, as SDL holds it around the device's callback.
class SoundChannel {
public:
    using Clip = std::shared_ptr<const std::vector<qint16>>;

    void start(Clip clip, SoundPlacement::Gains gains);
    void halt();
    bool isPlaying() const;
    // Fills frames of stereo output: what is left of the sound at its gains, then silence.
    void mix(qint16 *output, int frames);

private:
    Clip m_clip;
    size_t m_position = 0;
    SoundPlacement::Gains m_gains{0.0, 0.0};
};
