#pragma once

#include <QString>

class SoundBackend;

// The program's one way of making sound. Every call returns at once, a new sound cuts off
// the one playing, and a sound that cannot be played is silently skipped.
class cWave {
public:
    // Plays through the given backend; none means silence.
    explicit cWave(SoundBackend *backend) : m_backend(backend) {}

    // pan: where the sound is heard, -1 full left, 0 centre, +1 full right.
    void PlayWaveResourceID(int lngResourceID, double pan = 0.0);
    void PlayWaveEvent(const QString &strEventName);
    void StopWaveSound();

private:
    SoundBackend *m_backend;
};
