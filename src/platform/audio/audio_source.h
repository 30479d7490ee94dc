#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/time/owner.h"

// One of the two output channels. Its position follows the game clock, so it behaves the same without a device.
// A clip asked to play before the device is open starts from where it was asked to once the device is.
class AudioSource {
public:
    enum class Channel { Music, Effects };

    explicit AudioSource(Channel channel);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void play(const AudioClip& clip, bool loop = false, float from = 0);
    void pause();
    // Goes on after a pause; otherwise plays the last clip again unless it is playing.
    void resume();
    void stop();

    bool isPlaying() const;
    float time() const;
    const AudioClip& clip() const { return _clip; }

    float volume() const { return _volume; }
    void setVolume(float volume);

private:
    enum class State { Stopped, Playing, Paused };

    // Hands the clip to the mixer, or to the void when there is no device.
    void startOutput();
    double position() const;

    Lifetime _lifetime;
    Channel _channel;
    State _state = State::Stopped;
    AudioClip _clip;
    bool _loop = false;
    // The clip is not waiting for the device: the mixer has it, or there is none.
    bool _output = false;
    float _volume = 1;
    double _positionAtMark = 0;
    double _mark = 0;
};
