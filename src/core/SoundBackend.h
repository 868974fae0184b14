#pragma once

#include <QString>

// Where cWave's sounds go: the real audio device in the program, a recorder in tests.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // pan: -1 full left, 0 centre, +1 full right.
    virtual void playResource(int resourceId, double pan) = 0;
    virtual void playEvent(const QString &eventName) = 0;
    virtual void stop() = 0;
};
