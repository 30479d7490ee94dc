#include "platform/audio/sound_library.h"

#include <dlfcn.h>
#include <link.h>

namespace {

// The soname that every SDL2_mixer 2.x has; the library brings SDL with it.
constexpr auto MixerSoname = "libSDL2_mixer-2.0.so.0";

// The file that the loader found, which may not be the one a packager had in mind.
std::string pathOf(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, static_cast<void*>(&map)) == 0 && map && map->l_name && *map->l_name)
        return map->l_name;
    return MixerSoname;
}

SoundLibrary load() {
    SoundLibrary library;
    // Never closed: the mixer's threads may outlive any owner that could close it.
    void* handle = dlopen(MixerSoname, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        library.failure = dlerror();
        return library;
    }
    std::string missing;
#define SOUND_FIND(name)                                                                                               \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                                     \
    if (!library.name)                                                                                                 \
        missing += (missing.empty() ? "" : ", ") + std::string(#name);
    SOUND_FUNCTIONS(SOUND_FIND)
#undef SOUND_FIND
    if (!missing.empty())
        library.failure = pathOf(handle) + " is no SDL2_mixer 2.6 or later: it lacks " + missing;
    return library;
}

} // namespace

const SoundLibrary& SoundLibrary::get() {
    static const SoundLibrary library = load();
    return library;
}
