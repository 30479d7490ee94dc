#include "platform/audio/mixer.h"

#include "platform/audio/sound_library.h"
#include "platform/device/console.h"

#include <QCoreApplication>

#include <future>

namespace {

enum class State { Untried, Open, Closed } state = State::Untried;
bool held = false;
bool musicSuspended = false;
// While the application is in the background, clips that waited for the device wait until it is back.
bool away = false;
bool announced = false;
// What the opening thread found: empty when the device is open, else SDL's reason, which is kept per thread.
std::future<std::string> opening;

bool openWith(const char* driver) {
    if (driver)
        sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::string tryDevices() {
    if (const std::string& failure = SoundLibrary::get().failure; !failure.empty())
        return failure;
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (openWith(nullptr) || openWith("dummy"))
        return {};
    const std::string reason = sdl().SDL_GetError();
    return reason.empty() ? "unknown" : reason;
}

// Tells the clips that waited for the device, once it is known whether it opened and the application is not away.
void announce() {
    if (!away && !std::exchange(announced, true))
        Mixer::opened.raise(Mixer::isOpen());
}

// On a thread of its own, whose SDL error text must be freed before it ends.
std::string openDevice() {
    std::string failure = tryDevices();
    if (SoundLibrary::get().failure.empty())
        sdl().SDL_TLSCleanup();
    // The main thread hears of it at its next turn, whether or not it is drawing frames.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { Mixer::open(); }, Qt::QueuedConnection);
    return failure;
}

} // namespace

void Mixer::hold() {
    held = true;
}

void Mixer::openAhead() {
    held = false;
    if (state == State::Untried && !opening.valid())
        opening = std::async(std::launch::async, openDevice);
}

void Mixer::openSoon() {
    if (!held)
        openAhead();
}

bool Mixer::open() {
    if (state == State::Untried) {
        const std::string failure = opening.valid() ? opening.get() : tryDevices();
        state = failure.empty() ? State::Open : State::Closed;
        if (!isOpen())
            Console::warning(QString("No sound: ") + failure.c_str());
        announce();
    }
    return isOpen();
}

bool Mixer::isOpen() {
    return state == State::Open;
}

bool Mixer::mayOpen() {
    return state == State::Untried;
}

void Mixer::close() {
    // A device still being opened is waited for, so that no thread is left inside SDL.
    if (opening.valid())
        open();
    if (std::exchange(state, State::Closed) != State::Open)
        return;
    closing.raise();
    sdl().Mix_CloseAudio();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::suspend(bool suspended) {
    away = suspended;
    if (state != State::Untried)
        announce();
    if (!isOpen())
        return;
    if (suspended) {
        musicSuspended = sdl().Mix_PlayingMusic() && !sdl().Mix_PausedMusic();
        sdl().Mix_PauseMusic();
    } else if (musicSuspended) {
        sdl().Mix_ResumeMusic();
    }
}
