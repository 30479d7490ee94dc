/*
 * Forwards playback calls to the browser's audio player and turns its two yes-or-no queries into
 * coroutines that poll. Play() starts the track and then a wait that ends in OnReady;
 * AvailabilityCoroutine() waits in the same way and keeps the answer for isAvailable(). In this
 * build each bridge function throws.
 */
#include "net/download/webgl_audio_streaming.h"

#include <stdexcept>

namespace {

constexpr float PollPeriod = 0.1F;
constexpr float AvailabilityTimeout = 5;

// The browser-side functions, as a build without a browser has them.
[[noreturn]] void noBrowser() {
    throw std::runtime_error("This plugin is only supported on WebGL.");
}

// clang-format off
void WebGLAudioCreate(const QString& /*url*/) { noBrowser(); }
void WebGLAudioPlay(float /*startTime*/) { noBrowser(); }
void WebGLAudioPause() { noBrowser(); }
void WebGLAudioResume() { noBrowser(); }
void WebGLAudioStop() { noBrowser(); }
float WebGLAudioDuration() { noBrowser(); }
float WebGLAudioCurrentTime() { noBrowser(); }
bool WebGLAudioIsReady() { noBrowser(); }
bool WebGLAudioCheckAvailability() { noBrowser(); }
// clang-format on

Routine pollUntil(bool (*condition)(), float timeout) {
    // The condition is tested before the first wait, so one that already holds costs no delay. The
    // timer adds up nominal periods: a time-out of 0 still allows one wait, and a negative one
    // sets no limit.
    for (float timer = 0; !condition() && (timeout < 0 || timer <= timeout); timer += PollPeriod)
        co_await waitSeconds(PollPeriod);
}

} // namespace

float WebGLAudioStreaming::currentTime() const {
    return WebGLAudioCurrentTime();
}

float WebGLAudioStreaming::duration() const {
    return WebGLAudioDuration();
}

void WebGLAudioStreaming::Create(const QString& url) {
    WebGLAudioCreate(url);
}

void WebGLAudioStreaming::Play(float timeout, float startTime) {
    WebGLAudioPlay(startTime);
    Routines::start(this, readyCoroutine(timeout));
}

void WebGLAudioStreaming::Pause() {
    WebGLAudioPause();
}

void WebGLAudioStreaming::Resume() {
    WebGLAudioResume();
}

void WebGLAudioStreaming::Stop() {
    WebGLAudioStop();
}

Routine WebGLAudioStreaming::AvailabilityCoroutine() {
    co_await pollUntil(WebGLAudioCheckAvailability, AvailabilityTimeout);
    // Asked again, because the poll ends in the same way on success and on time-out.
    _isAvailable = WebGLAudioCheckAvailability();
}

Routine WebGLAudioStreaming::readyCoroutine(float timeout) {
    co_await pollUntil(WebGLAudioIsReady, timeout);
    const bool ready = WebGLAudioIsReady();
    OnReady.raise(ready, ready ? QString() : QString("The track was not ready in time."));
}
