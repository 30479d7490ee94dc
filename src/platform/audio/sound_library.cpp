#include "platform/audio/sound_library.h"

#include "platform/device/shared_library.h"

namespace {

// The soname that every SDL2_mixer 2.x has; the library brings SDL with it.
constexpr auto MixerSoname = "libSDL2_mixer-2.0.so.0";

SoundLibrary load() {
    SoundLibrary library;
    SharedLibrary mixer(MixerSoname);
#define SOUND_FIND(name) mixer.find(library.name, #name);
    SOUND_FUNCTIONS(SOUND_FIND)
#undef SOUND_FIND
    library.failure = mixer.failure("SDL2_mixer 2.6 or later");
    return library;
}

} // namespace

const SoundLibrary& SoundLibrary::get() {
    static const SoundLibrary library = load();
    return library;
}
