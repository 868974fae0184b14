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

    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_SetPanning) setPanning = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&snd_lib_error_set_handler) setAlsaErrorHandler = nullptr;

private:
    bool resolve();
};
