#include "sound/SdlAudioLibrary.h"

#include <dlfcn.h>
#include <memory>
#include <mutex>

namespace {
// Never unloaded: SDL's threads and exit handlers may live in them until the process ends.
void *open(const char *name)
{
    return ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

template <typename Function>
bool find(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// A machine without a sound card is normal; ALSA would say so on stderr at every opening.
void silentAlsaError(const char *, int, const char *, int, const char *, ...) {}
}

// Kept to the process's very end, like the libraries: a thread still starting SDL may use it
// while the program's statics are destroyed.
const SdlAudioLibrary *SdlAudioLibrary::get()
{
    static std::once_flag once;
    static const SdlAudioLibrary *library = nullptr;
    std::call_once(once, [] {
        auto loaded = std::make_unique<SdlAudioLibrary>();
        if (!loaded->resolve())
            return;
        loaded->setAlsaErrorHandler(&silentAlsaError);
        loaded->resolveVorbis();
        library = loaded.release();
    });
    return library;
}

bool SdlAudioLibrary::resolve()
{
    void *sdl = open("libSDL2-2.0.so.0");
    void *alsa = open("libasound.so.2");
    if (!sdl || !alsa)
        return false;
    return find(sdl, "SDL_InitSubSystem", initSubSystem) && find(sdl, "SDL_QuitSubSystem", quitSubSystem)
        && find(sdl, "SDL_RWFromConstMem", rwFromConstMem) && find(sdl, "SDL_LoadWAV_RW", loadWavRw)
        && find(sdl, "SDL_FreeWAV", freeWav) && find(sdl, "SDL_NewAudioStream", newAudioStream)
        && find(sdl, "SDL_AudioStreamPut", audioStreamPut) && find(sdl, "SDL_AudioStreamFlush", audioStreamFlush)
        && find(sdl, "SDL_AudioStreamAvailable", audioStreamAvailable)
        && find(sdl, "SDL_AudioStreamGet", audioStreamGet) && find(sdl, "SDL_FreeAudioStream", freeAudioStream)
        && find(sdl, "SDL_OpenAudioDevice", openAudioDevice) && find(sdl, "SDL_CloseAudioDevice", closeAudioDevice)
        && find(sdl, "SDL_PauseAudioDevice", pauseAudioDevice)
        && find(sdl, "SDL_GetAudioDeviceStatus", audioDeviceStatus) && find(sdl, "SDL_LockAudioDevice", lockAudioDevice)
        && find(sdl, "SDL_UnlockAudioDevice", unlockAudioDevice) && find(sdl, "SDL_TLSCleanup", threadCleanup)
        && find(alsa, "snd_lib_error_set_handler", setAlsaErrorHandler);
}

void SdlAudioLibrary::resolveVorbis()
{
    void *vorbis = open("libvorbisfile.so.3");
    if (vorbis && find(vorbis, "ov_info", vorbisInfo) && find(vorbis, "ov_read", vorbisRead)
        && find(vorbis, "ov_clear", vorbisClear))
        find(vorbis, "ov_fopen", vorbisOpen);
}
