#include "platform/audio/mixer.h"

#include "platform/device/console.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

enum class State { Untried, Open, Closed } state = State::Untried;
bool musicSuspended = false;

bool openWith(const char* driver) {
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

bool Mixer::open() {
    if (state == State::Untried) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        state = openWith(nullptr) || openWith("dummy") ? State::Open : State::Closed;
        if (!isOpen())
            Console::warning(QString("No sound: ") + SDL_GetError());
    }
    return isOpen();
}

bool Mixer::isOpen() {
    return state == State::Open;
}

void Mixer::close() {
    if (std::exchange(state, State::Closed) != State::Open)
        return;
    closing.raise();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::suspend(bool suspended) {
    if (!isOpen())
        return;
    if (suspended) {
        musicSuspended = Mix_PlayingMusic() && !Mix_PausedMusic();
        Mix_PauseMusic();
    } else if (musicSuspended) {
        Mix_ResumeMusic();
    }
}
