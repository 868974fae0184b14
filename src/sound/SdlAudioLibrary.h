#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <alsa/asoundlib.h>
#include <vorbis/vorbisfile.h>

// SDL's audio and the Ogg Vorbis decoder, loaded when first wanted instead of with the program,
// so that a start maps them only once its first screen is up.
class SdlAudioLibrary {
public:
    // Loads them once in the process's life, whichever thread asks first; the others wait
    // for that. Null when SDL cannot be loaded: then there is no sound.
    static const SdlAudioLibrary *get();

    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&SDL_FreeWAV) freeWav = nullptr;
    decltype(&SDL_NewAudioStream) newAudioStream = nullptr;
    decltype(&SDL_AudioStreamPut) audioStreamPut = nullptr;
    decltype(&SDL_AudioStreamFlush) audioStreamFlush = nullptr;
    decltype(&SDL_AudioStreamAvailable) audioStreamAvailable = nullptr;
    decltype(&SDL_AudioStreamGet) audioStreamGet = nullptr;
    decltype(&SDL_FreeAudioStream) freeAudioStream = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) audioDeviceStatus = nullptr;
    decltype(&SDL_LockAudioDevice) lockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) unlockAudioDevice = nullptr;
    decltype(&SDL_TLSCleanup) threadCleanup = nullptr;
    decltype(&snd_lib_error_set_handler) setAlsaErrorHandler = nullptr;

    // Without the decoder only the Ogg Vorbis sounds are missing.
    bool hasVorbis() const { return vorbisOpen != nullptr; }
    decltype(&ov_fopen) vorbisOpen = nullptr;
    decltype(&ov_info) vorbisInfo = nullptr;
    decltype(&ov_read) vorbisRead = nullptr;
    decltype(&ov_clear) vorbisClear = nullptr;

private:
    bool resolve();
    void resolveVorbis();
};
