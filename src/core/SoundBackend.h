#pragma once

#include "core/ResourceIds.h"

#include <QString>

// Where the program's sounds go: the audio device in the program, a recorder in tests, and
// nowhere without a device.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // pan: -1 full left, 0 centre, +1 full right.
    virtual void play(Sound sound, double pan) = 0;
    virtual void playEvent(const QString &eventName) = 0;
    virtual void stop() = 0;
};
