#include "platform/audio/mixer.h"

#include "platform/device/console.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>

namespace {

enum class State { Untried, Open, Closed } state = State::Untried;
bool musicSuspended = false;
// What the opening thread found: empty when the device is open, else SDL's reason, which is kept per thread.
std::future<std::string> opening;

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

std::string tryDevices() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (openWith(nullptr) || openWith("dummy"))
        return {};
    const std::string reason = SDL_GetError();
    return reason.empty() ? "unknown" : reason;
}

// On a thread of its own, whose SDL error text must be freed before it ends.
std::string openDevice() {
    std::string failure = tryDevices();
    SDL_TLSCleanup();
    return failure;
}

} // namespace

void Mixer::openAhead() {
    if (state == State::Untried && !opening.valid())
        opening = std::async(std::launch::async, openDevice);
}

bool Mixer::open() {
    if (state == State::Untried) {
        const std::string failure = opening.valid() ? opening.get() : tryDevices();
        state = failure.empty() ? State::Open : State::Closed;
        if (!isOpen())
            Console::warning(QString("No sound: ") + failure.c_str());
    }
    return isOpen();
}

bool Mixer::isOpen() {
    return state == State::Open;
}

void Mixer::close() {
    // A device still being opened is waited for, so that no thread is left inside SDL.
    if (opening.valid())
        open();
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
