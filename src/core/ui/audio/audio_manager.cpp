/*
 * Plays music with linear fades, and effects at a volume kept in DataStorage. PlayMusic() and
 * StopMusic() set a fade's speed and starting volume; update() then moves the volume until the
 * fade ends.
 */
#include "core/ui/audio/audio_manager.h"

#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "platform/time/clock.h"

namespace {

constexpr auto VolumeKey = "SoundVolume";

} // namespace

void AudioManager::start() {
    // The default is stored as well as applied: PlayMusic() reads this key with a fallback of 0,
    // and would take a missing one for sound switched off.
    if (DataStorage::HasKey(VolumeKey))
        soundSource.setVolume(DataStorage::GetFloat(VolumeKey));
    else
        SetSoundVolume(Settings::Audio::sfxVolume);
}

void AudioManager::update() {
    if (_fadeSpeed == 0 || !musicSource.isPlaying())
        return;
    musicSource.setVolume(musicSource.volume() + _fadeSpeed * Clock::deltaTime());
    // Ends the fade-out with a plain stop, which also clears the speed and restores the volume.
    if (_fadeSpeed < 0 && musicSource.volume() <= 0)
        StopMusic();
    else if (_fadeSpeed > 0 && musicSource.volume() >= musicVolume)
        _fadeSpeed = 0;
}

void AudioManager::PlaySound(const AudioClip& clip, bool loop) {
    soundSource.play(clip, loop);
}

void AudioManager::StopSound() {
    soundSource.stop();
}

void AudioManager::PlayMusic(const AudioClip& clip, bool loop, float fadeInLast, float startTime, bool isMutable) {
    if (isMutable && DataStorage::GetFloat(VolumeKey) == 0)
        return;
    // A fade-in of 2 seconds gives 1 / 2 = 0.5 per second, starting from silence.
    _fadeSpeed = fadeInLast > 0 ? musicVolume / fadeInLast : 0;
    musicSource.setVolume(fadeInLast > 0 ? 0 : musicVolume);
    musicSource.play(clip, loop, startTime);
}

void AudioManager::StopMusic(float fadeOutLast) {
    _fadeSpeed = fadeOutLast > 0 ? -musicVolume / fadeOutLast : 0;
    if (_fadeSpeed == 0)
        musicSource.stop();
    musicSource.setVolume(musicVolume);
}

void AudioManager::PauseMusic() {
    musicSource.pause();
}

void AudioManager::ResumeMusic() {
    musicSource.resume();
}

void AudioManager::SetSoundVolume(float volume) {
    soundSource.setVolume(volume);
    DataStorage::SetFloat(VolumeKey, volume);
}
