#pragma once

#include <QString>

class SoundBackend;

// The program's one way of making sound. Every call returns at once, a new sound cuts off
// the one playing, and a sound that cannot be played is silently skipped.
class cWave {
public:
    // Plays through the given backend; none means silence.
    explicit cWave(SoundBackend *backend) : m_backend(backend) {}

    void PlayWaveResourceID(int lngResourceID);
    void PlayWaveEvent(const QString &strEventName);
    void StopWaveSound();

private:
    SoundBackend *m_backend;
};
