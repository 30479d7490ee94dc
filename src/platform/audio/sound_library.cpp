#include "platform/audio/sound_library.h"

#include <dlfcn.h>

namespace {

// The soname that every SDL2_mixer 2.x has; the library brings SDL with it.
constexpr auto MixerSoname = "libSDL2_mixer-2.0.so.0";

SoundLibrary load() {
    SoundLibrary library;
    // Never closed: the mixer's threads may outlive any owner that could close it.
    void* handle = dlopen(MixerSoname, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        library.failure = dlerror();
        return library;
    }
#define SOUND_FIND(name)                                                                                               \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                                     \
    if (!library.name)                                                                                                 \
        library.failure = std::string(MixerSoname) + " has no " + #name;
    SOUND_FUNCTIONS(SOUND_FIND)
#undef SOUND_FIND
    return library;
}

} // namespace

const SoundLibrary& SoundLibrary::get() {
    static const SoundLibrary library = load();
    return library;
}
