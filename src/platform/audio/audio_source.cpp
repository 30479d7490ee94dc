#include "platform/audio/audio_source.h"

#include "platform/audio/clip_data.h"
#include "platform/audio/mixer.h"
#include "platform/time/clock.h"

#include <cmath>

namespace {

constexpr int EffectsChannel = 0;

} // namespace

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::play(const AudioClip& clip, bool loop, float from) {
    stop();
    _clip = clip;
    _loop = loop;
    if (!clip || !Mixer::open())
        return;
    _state = State::Playing;
    _positionAtMark = std::max(from, 0.F);
    _mark = Clock::time();

    setVolume(_volume);
    if (_channel == Channel::Music)
        Mix_FadeInMusicPos(_clip._data->stream(), loop ? -1 : 0, 0, _positionAtMark);
    else
        Mix_PlayChannel(EffectsChannel, _clip._data->samples(), loop ? -1 : 0);
}

void AudioSource::pause() {
    if (!isPlaying())
        return;
    _positionAtMark = position();
    _state = State::Paused;
    _channel == Channel::Music ? Mix_PauseMusic() : Mix_Pause(EffectsChannel);
}

void AudioSource::resume() {
    if (isPlaying())
        return;
    if (_state != State::Paused)
        return play(_clip, _loop);
    _state = State::Playing;
    _mark = Clock::time();
    _channel == Channel::Music ? Mix_ResumeMusic() : Mix_Resume(EffectsChannel);
}

void AudioSource::stop() {
    if (std::exchange(_state, State::Stopped) != State::Stopped && Mixer::isOpen())
        _channel == Channel::Music ? Mix_HaltMusic() : Mix_HaltChannel(EffectsChannel);
}

bool AudioSource::isPlaying() const {
    return _state == State::Playing && (_loop || position() < _clip.length());
}

float AudioSource::time() const {
    const bool underWay = isPlaying() || _state == State::Paused;
    return underWay && _clip.length() > 0 ? float(std::fmod(position(), _clip.length())) : 0;
}

void AudioSource::setVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.F) : 0;
    if (!Mixer::isOpen())
        return;
    const int level = qRound(_volume * MIX_MAX_VOLUME);
    _channel == Channel::Music ? Mix_VolumeMusic(level) : Mix_Volume(EffectsChannel, level);
}

double AudioSource::position() const {
    return _positionAtMark + (_state == State::Playing ? Clock::time() - _mark : 0);
}
