/*
 * Plays one clip at a time on its channel and keeps time by the game clock, not by SDL. The
 * position is `_positionAtMark` plus the time since `_mark`. play() starts the output at once or
 * leaves it to the mixer's opened event, and `_output` tells the two cases apart.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/clip_data.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_library.h"
#include "platform/time/clock.h"

#include <cmath>

namespace {

// All effects share this mixer channel, so a new one cuts off the one before.
constexpr int EffectsChannel = 0;

} // namespace

AudioSource::AudioSource(Channel channel) : _channel(channel) {
    // Without a device the clip plays into the void, from where it was asked to.
    Mixer::opened.add(_lifetime, [this](bool) {
        // A clip paused while it waited is left alone here; resume() starts it later.
        if (!_output && _state == State::Playing)
            startOutput();
    });
}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::play(const AudioClip& clip, bool loop, float from) {
    stop();
    _clip = clip;
    _loop = loop;
    if (!clip)
        return;
    _state = State::Playing;
    _positionAtMark = std::max(from, 0.F);
    _mark = Clock::time();
    // While the device may still open, `_output` stays false and the opened event starts the clip.
    if (Mixer::mayOpen())
        Mixer::openSoon();
    else
        startOutput();
}

void AudioSource::startOutput() {
    _output = true;
    // Marked anew so that the wait does not count: a clip asked to play from 10 s that waits 2 s
    // still starts at 10 s.
    _mark = Clock::time();
    // A volume set before the device was open was only stored, so it is applied now.
    setVolume(_volume);
    if (!Mixer::isOpen())
        return;
    if (_channel == Channel::Music)
        sdl().Mix_FadeInMusicPos(_clip._data->stream(), _loop ? -1 : 0, 0, _positionAtMark);
    else
        sdl().Mix_PlayChannelTimed(EffectsChannel, _clip._data->samples(), _loop ? -1 : 0, -1);
}

void AudioSource::pause() {
    if (!isPlaying())
        return;
    // Must precede the change of state, since position() adds the elapsed time only while playing.
    _positionAtMark = position();
    _state = State::Paused;
    if (_output && Mixer::isOpen())
        _channel == Channel::Music ? sdl().Mix_PauseMusic() : sdl().Mix_Pause(EffectsChannel);
}

void AudioSource::resume() {
    if (isPlaying())
        return;
    // A stopped or finished clip starts again from 0, not from its earlier `from`.
    if (_state != State::Paused)
        return play(_clip, _loop);
    _state = State::Playing;
    _mark = Clock::time();
    if (!_output) {
        if (!Mixer::mayOpen())
            startOutput();
    } else if (Mixer::isOpen()) {
        _channel == Channel::Music ? sdl().Mix_ResumeMusic() : sdl().Mix_Resume(EffectsChannel);
    }
}

void AudioSource::stop() {
    _state = State::Stopped;
    // A clip still waiting has put nothing on the channel, so there is nothing to halt.
    if (std::exchange(_output, false) && Mixer::isOpen())
        _channel == Channel::Music ? sdl().Mix_HaltMusic() : sdl().Mix_HaltChannel(EffectsChannel);
}

// A clip that runs out ends by its position alone; `_state` remains Playing.
bool AudioSource::isPlaying() const {
    // A clip that waits for the device has not begun.
    return _state == State::Playing && (_loop || !_output || position() < _clip.length());
}

float AudioSource::time() const {
    if (!isPlaying() && _state != State::Paused)
        return 0;
    // A clip that waits for the device stands where it was asked to begin.
    if (!_output)
        return float(_positionAtMark);
    // Wraps a loop: 25 s into a clip of 10 s gives 5.
    return _clip.length() > 0 ? float(std::fmod(position(), _clip.length())) : 0;
}

void AudioSource::setVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.F) : 0;
    if (!Mixer::isOpen())
        return;
    const int level = qRound(_volume * MIX_MAX_VOLUME);
    _channel == Channel::Music ? sdl().Mix_VolumeMusic(level) : sdl().Mix_Volume(EffectsChannel, level);
}

double AudioSource::position() const {
    // It stands still while the clip waits for the device.
    return _positionAtMark + (_state == State::Playing && _output ? Clock::time() - _mark : 0);
}
