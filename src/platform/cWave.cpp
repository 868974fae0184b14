/*
 * Forwards each sound request to the backend and does nothing when it was built without one.
 */
#include "platform/cWave.h"

#include "core/SoundBackend.h"

void cWave::PlayWaveResourceID(int lngResourceID, double pan)
{
    if (m_backend)
        m_backend->playResource(lngResourceID, pan);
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
