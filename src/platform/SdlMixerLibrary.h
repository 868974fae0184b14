#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

// SDL and SDL_mixer, loaded when first wanted instead of with the program: with the codecs
// SDL_mixer links they are some fifty libraries, which a start would otherwise map before
// its first screen.
class SdlMixerLibrary {
public:
    // Loads them once in the process's life, whichever thread asks first; the others wait
    // for that. Null when they cannot be loaded: then there is no sound.
    static const SdlMixerLibrary *get();
    // Starts loading them on a thread of their own, so that the first sound finds them ready.
    static void preload();

    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_SetPanning) SetPanning = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&snd_lib_error_set_handler) SetAlsaErrorHandler = nullptr;

private:
    bool resolve();
};
