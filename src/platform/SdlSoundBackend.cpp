#include "platform/SdlSoundBackend.h"

#include "resources/ResourceCatalogue.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <canberra.h>

namespace {
constexpr int Channel = 0;

// A machine without a sound card is normal; ALSA would say so on stderr at every start.
void silentAlsaError(const char *, int, const char *, int, const char *, ...) {}

// The desktop's name for a start-up sound, in the order they are tried.
QList<QByteArray> eventIdsFor(const QString &eventName)
{
    if (eventName == QLatin1String("SystemStart"))
        return {"desktop-login", "service-login"};
    return {eventName.toUtf8()};
}
}

SdlSoundBackend::SdlSoundBackend(const QList<int> &resourceIds)
{
    snd_lib_error_set_handler(&silentAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, BufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    Mix_AllocateChannels(1);
    for (int id : resourceIds) {
        const QByteArray wave = ResourceCatalogue::LoadResData(id, QStringLiteral("SOUND"));
        if (Mix_Chunk *chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1))
            m_chunks.insert(id, chunk);
    }
}

SdlSoundBackend::~SdlSoundBackend()
{
    if (m_canberra)
        ca_context_destroy(m_canberra);
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk *chunk : std::as_const(m_chunks))
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundBackend::playResource(int resourceId)
{
    if (Mix_Chunk *chunk = m_chunks.value(resourceId))
        Mix_PlayChannel(Channel, chunk, 0);
}

void SdlSoundBackend::playEvent(const QString &eventName)
{
    if (!m_canberra && ca_context_create(&m_canberra) != CA_SUCCESS) {
        m_canberra = nullptr;
        return;
    }
    for (const QByteArray &id : eventIdsFor(eventName)) {
        if (ca_context_play(m_canberra, 0, CA_PROP_EVENT_ID, id.constData(), nullptr) == CA_SUCCESS)
            return;
    }
}

void SdlSoundBackend::stop()
{
    if (m_open)
        Mix_HaltChannel(Channel);
}
