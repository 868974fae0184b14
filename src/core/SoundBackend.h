#pragma once

#include <QString>

// Where cWave's sounds go: the real audio device in the program, a recorder in tests.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void playResource(int resourceId) = 0;
    virtual void playEvent(const QString &eventName) = 0;
    virtual void stop() = 0;
};
