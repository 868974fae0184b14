/*
 * Maps SDL, SDL_mixer and ALSA with dlopen and resolves the function pointers SdlMixerLibrary
 * exposes, at most once per process. get runs the load under a shared once_flag, so concurrent
 * callers wait for the first; preload runs get on a thread kept in the same Loader. A failed load
 * leaves the library null for the rest of the process.
 */
#include "sound/SdlMixerLibrary.h"

#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {
struct Loader {
    std::once_flag once;
    std::unique_ptr<SdlMixerLibrary> library;
    std::thread background;
    // A std::thread destroyed while still joinable calls std::terminate, so a preload thread is
    // joined when the static Loader is destroyed.
    ~Loader()
    {
        if (background.joinable())
            background.join();
    }
};

Loader &loader()
{
    static Loader instance;
    return instance;
}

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
}

const SdlMixerLibrary *SdlMixerLibrary::get()
{
    Loader &state = loader();
    std::call_once(state.once, [&state] {
        auto library = std::make_unique<SdlMixerLibrary>();
        if (library->resolve())
            state.library = std::move(library);
    });
    return state.library.get();
}

void SdlMixerLibrary::preload()
{
    Loader &state = loader();
    // The thread is joined only in the Loader's destructor, so it stays joinable and later calls
    // start no second thread.
    if (!state.background.joinable())
        state.background = std::thread([] { get(); });
}

bool SdlMixerLibrary::resolve()
{
    void *sdl = open("libSDL2-2.0.so.0");
    void *mixer = open("libSDL2_mixer-2.0.so.0");
    void *alsa = open("libasound.so.2");
    // One missing library or symbol fails the whole load.
    if (!sdl || !mixer || !alsa)
        return false;
    return find(sdl, "SDL_InitSubSystem", initSubSystem) && find(sdl, "SDL_QuitSubSystem", quitSubSystem)
        && find(sdl, "SDL_RWFromConstMem", rwFromConstMem) && find(mixer, "Mix_OpenAudioDevice", openAudioDevice)
        && find(mixer, "Mix_CloseAudio", closeAudio) && find(mixer, "Mix_AllocateChannels", allocateChannels)
        && find(mixer, "Mix_LoadWAV_RW", loadWavRw) && find(mixer, "Mix_LoadWAV", loadWav)
        && find(mixer, "Mix_FreeChunk", freeChunk) && find(mixer, "Mix_PlayChannel", playChannel)
        && find(mixer, "Mix_HaltChannel", haltChannel) && find(mixer, "Mix_Playing", playing)
        && find(mixer, "Mix_SetPanning", setPanning) && find(mixer, "Mix_QuickLoad_RAW", quickLoadRaw)
        && find(alsa, "snd_lib_error_set_handler", setAlsaErrorHandler);
}
