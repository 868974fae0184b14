#include "platform/cWave.h"

#include "platform/SoundBackend.h"

namespace {
SoundBackend *currentBackend = nullptr;
}

void cWave::PlayWaveResourceID(int lngResourceID, double pan)
{
    if (currentBackend)
        currentBackend->playResource(lngResourceID, pan);
}

void cWave::PlayWaveEvent(const QString &strEventName)
{
    if (currentBackend)
        currentBackend->playEvent(strEventName);
}

void cWave::StopWaveSound()
{
    if (currentBackend)
        currentBackend->stop();
}

void cWave::setBackend(SoundBackend *backend)
{
    currentBackend = backend;
}

SoundBackend *cWave::backend()
{
    return currentBackend;
}
