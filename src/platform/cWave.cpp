#include "platform/cWave.h"

#include "core/SoundBackend.h"

void cWave::PlayWaveResourceID(int lngResourceID)
{
    if (m_backend)
        m_backend->playResource(lngResourceID);
}

void cWave::PlayWaveEvent(const QString &strEventName)
{
    if (m_backend)
        m_backend->playEvent(strEventName);
}

void cWave::StopWaveSound()
{
    if (m_backend)
        m_backend->stop();
}
