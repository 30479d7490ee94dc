#include "platform/audio/mixer.h"

#include "platform/audio/sound_library.h"
#include "platform/device/console.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace {

// The device's road, each step taken once, from left to right:
//
//   Held ──openAhead()──┐
//    ↑ hold()           ↓
//   Idle ──openSoon()──→ Opening ──(the pool's thread is done)─┐
//    └──────────────────── open() ─────────────────────────────┴→ Open or Silent ──close()──→ Closed
//
// open() from Held or Idle tries at once, on this thread. Silent has no library or no device: clips play into the void
// on the game clock. close() from any state ends in Closed; one still Opening is waited for first.
enum class Device { Held, Idle, Opening, Open, Silent, Closed };

struct State {
    Device device = Device::Idle;
    // While the application is in the background, clips that waited for the device wait until it is back.
    bool away = false;
    // Mixer::opened has been raised.
    bool told = false;
    // The music was playing when the application went to the background.
    bool musicWasPlaying = false;
    // What the opening thread found: empty when the device is open, else why not.
    QFuture<std::string> opening;
} state;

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
    return "no sound device (" + (reason.empty() ? "unknown" : reason) + ")";
}

// On a thread of the pool, which keeps no SDL error text once it is done.
std::string openDevice() {
    std::string failure = tryDevices();
    if (SoundLibrary::get().failure.empty())
        sdl().SDL_TLSCleanup();
    return failure;
}

// Tells the clips that waited for the device, once it is known whether it opened and the application is not away.
void tell() {
    const bool known = state.device == Device::Open || state.device == Device::Silent;
    if (known && !state.away && !std::exchange(state.told, true))
        Mixer::opened.raise(Mixer::isOpen());
}

void settle(const std::string& failure) {
    state.device = failure.empty() ? Device::Open : Device::Silent;
    if (!failure.empty())
        Console::warning(QString::fromStdString("No sound, the game goes on silent: " + failure));
    tell();
}

} // namespace

void Mixer::hold() {
    if (state.device == Device::Idle)
        state.device = Device::Held;
}

void Mixer::openAhead() {
    if (state.device != Device::Held && state.device != Device::Idle)
        return;
    state.device = Device::Opening;
    state.opening = QtConcurrent::run(openDevice);
    // The main thread hears of it at its next turn, whether or not it is drawing frames.
    auto* watcher = new QFutureWatcher<std::string>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher] {
        watcher->deleteLater();
        Mixer::open();
    });
    watcher->setFuture(state.opening);
}

void Mixer::openSoon() {
    if (state.device == Device::Idle)
        openAhead();
}

bool Mixer::open() {
    switch (state.device) {
    case Device::Held:
    case Device::Idle:
        settle(tryDevices());
        break;
    case Device::Opening:
        settle(state.opening.result());
        break;
    case Device::Open:
    case Device::Silent:
    case Device::Closed:
        break;
    }
    return isOpen();
}

bool Mixer::isOpen() {
    return state.device == Device::Open;
}

bool Mixer::mayOpen() {
    return state.device == Device::Held || state.device == Device::Idle || state.device == Device::Opening;
}

void Mixer::close() {
    // A device still being opened is waited for, so that no thread is left inside SDL.
    if (state.device == Device::Opening)
        open();
    if (std::exchange(state.device, Device::Closed) != Device::Open)
        return;
    closing.raise();
    sdl().Mix_CloseAudio();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::suspend(bool suspended) {
    state.away = suspended;
    tell();
    if (!isOpen())
        return;
    if (suspended) {
        state.musicWasPlaying = sdl().Mix_PlayingMusic() && !sdl().Mix_PausedMusic();
        sdl().Mix_PauseMusic();
    } else if (state.musicWasPlaying) {
        sdl().Mix_ResumeMusic();
    }
}
