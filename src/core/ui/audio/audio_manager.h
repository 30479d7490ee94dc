#pragma once

#include "core/app/mono_singleton.h"
#include "platform/audio/audio_source.h"

// Music with fades, and sound effects at the player's volume.
class AudioManager : public Component, public MonoSingleton<AudioManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float musicVolume = 1;

    AudioSource musicSource{AudioSource::Channel::Music};
    AudioSource soundSource{AudioSource::Channel::Effects};

    void PlaySound(const AudioClip& clip, bool loop = false);
    void StopSound();

    // Mutable music stays silent while the player has the sound off.
    void PlayMusic(const AudioClip& clip, bool loop, float fadeInLast, float startTime, bool isMutable);
    void StopMusic(float fadeOutLast = 0);
    void PauseMusic();
    void ResumeMusic();
    bool IsPlayingMusic() const { return musicSource.isPlaying(); }
    float currentTime() const { return musicSource.time(); }

    float GetSoundVolume() const { return soundSource.volume(); }
    void SetSoundVolume(float volume);

protected:
    void start() override;
    void update() override;

private:
    // Volume per second: above 0 while fading in, below 0 while fading out.
    float _fadeSpeed = 0;
};
