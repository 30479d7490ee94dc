#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

// The functions of SDL and its mixer that the game calls. The mixer is loaded by name on first use rather than linked:
// it brings some forty libraries, most of them for formats that the game never plays, and linking would have the
// loader map them all before the first screen.
#define SOUND_FUNCTIONS(F)                                                                                             \
    F(SDL_GetError)                                                                                                    \
    F(SDL_InitSubSystem)                                                                                               \
    F(SDL_QuitSubSystem)                                                                                               \
    F(SDL_RWFromConstMem)                                                                                              \
    F(SDL_SetHint)                                                                                                     \
    F(SDL_SetHintWithPriority)                                                                                         \
    F(SDL_TLSCleanup)                                                                                                  \
    F(Mix_CloseAudio)                                                                                                  \
    F(Mix_FadeInMusicPos)                                                                                              \
    F(Mix_FreeChunk)                                                                                                   \
    F(Mix_FreeMusic)                                                                                                   \
    F(Mix_HaltChannel)                                                                                                 \
    F(Mix_HaltMusic)                                                                                                   \
    F(Mix_LoadMUSType_RW)                                                                                              \
    F(Mix_LoadWAV_RW)                                                                                                  \
    F(Mix_MusicDuration)                                                                                               \
    F(Mix_OpenAudio)                                                                                                   \
    F(Mix_Pause)                                                                                                       \
    F(Mix_PauseMusic)                                                                                                  \
    F(Mix_PausedMusic)                                                                                                 \
    F(Mix_PlayChannelTimed)                                                                                            \
    F(Mix_PlayingMusic)                                                                                                \
    F(Mix_Resume)                                                                                                      \
    F(Mix_ResumeMusic)                                                                                                 \
    F(Mix_Volume)                                                                                                      \
    F(Mix_VolumeMusic)

struct SoundLibrary {
#define SOUND_POINTER(name) decltype(&::name) name = nullptr;
    SOUND_FUNCTIONS(SOUND_POINTER)
#undef SOUND_POINTER

    // Empty once every function above is found.
    std::string failure;

    // Loaded on the first call, from whichever thread makes it; later calls wait for that one.
    static const SoundLibrary& get();
};

// Only once get() has reported no failure.
inline const SoundLibrary& sdl() {
    return SoundLibrary::get();
}
