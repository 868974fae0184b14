#include "platform/SdlMixerLibrary.h"

#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {
struct Loader {
    std::once_flag once;
    std::unique_ptr<SdlMixerLibrary> library;
    std::thread background;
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
    if (!state.background.joinable())
        state.background = std::thread([] { get(); });
}

bool SdlMixerLibrary::resolve()
{
    void *sdl = open("libSDL2-2.0.so.0");
    void *mixer = open("libSDL2_mixer-2.0.so.0");
    void *alsa = open("libasound.so.2");
    if (!sdl || !mixer || !alsa)
        return false;
    return find(sdl, "SDL_InitSubSystem", InitSubSystem) && find(sdl, "SDL_QuitSubSystem", QuitSubSystem)
        && find(sdl, "SDL_RWFromConstMem", RWFromConstMem) && find(mixer, "Mix_OpenAudioDevice", OpenAudioDevice)
        && find(mixer, "Mix_CloseAudio", CloseAudio) && find(mixer, "Mix_AllocateChannels", AllocateChannels)
        && find(mixer, "Mix_LoadWAV_RW", LoadWAV_RW) && find(mixer, "Mix_LoadWAV", LoadWAV)
        && find(mixer, "Mix_FreeChunk", FreeChunk) && find(mixer, "Mix_PlayChannel", PlayChannel)
        && find(mixer, "Mix_HaltChannel", HaltChannel) && find(mixer, "Mix_Playing", Playing)
        && find(mixer, "Mix_SetPanning", SetPanning) && find(mixer, "Mix_QuickLoad_RAW", QuickLoad_RAW)
        && find(alsa, "snd_lib_error_set_handler", SetAlsaErrorHandler);
}
