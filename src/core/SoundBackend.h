#pragma once

#include "core/BubbleSize.h"
#include "core/ResourceIds.h"

#include <QString>

// Where the program's sounds go: the audio device in the program, a recorder in tests, and
// nowhere without a device.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // pan: -1 full left, 0 centre, +1 full right. A pop sounds lower the larger its bubble.
    virtual void play(Sound sound, double pan, BubbleSize size) = 0;
    virtual void playEvent(const QString &eventName) = 0;
    virtual void stop() = 0;
    // A pop may come soon (the pointer came over the sheet, the window took the focus, a finger
    // landed): a device that takes a while to start streaming is opened now, so that the first
    // pop is heard as soon as the next ones.
    virtual void prepare() = 0;
};
