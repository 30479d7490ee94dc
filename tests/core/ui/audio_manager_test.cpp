/*
 * Checks the fades of AudioManager and its volume switch on a booted game, with driver->wait
 * letting the fades run.
 */
#include "support/game_test.h"

#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"

using Sound = GameTest;

TEST_F(Sound, MusicFadesInAndOutAndAPausedFadeWaits) {
    boot();
    AudioManager& audio = *AudioManager::instance();
    audio.PlayMusic(AudioClip::packaged("login_theme"), true, 3, 0, true);
    driver->wait(1);
    audio.PauseMusic();
    driver->wait(1);
    // One second of a three-second fade has counted; the paused second has not, or this would be
    // 2/3.
    EXPECT_NEAR(audio.musicSource.volume(), 1.0 / 3, 0.01);

    audio.ResumeMusic();
    audio.StopMusic(2);
    driver->wait(1);
    // Halfway through two seconds gives 0.5, so the fade-out runs from full volume, not from the
    // 1/3 reached before.
    EXPECT_NEAR(audio.musicSource.volume(), 0.5, 0.01);
    driver->wait(1.1);
    EXPECT_FALSE(audio.IsPlayingMusic());
    // The volume returns to 1 after the stop, so the fade leaves nothing behind for the next
    // track.
    EXPECT_EQ(audio.musicSource.volume(), 1);
}

TEST_F(Sound, SwitchedOffItSilencesOnlyMutableMusic) {
    boot();
    AudioManager& audio = *AudioManager::instance();
    EXPECT_EQ(DataStorage::GetFloat("SoundVolume"), 0.5F);
    audio.SetSoundVolume(0);
    for (const bool isMutable : {true, false}) {
        audio.PlayMusic(AudioClip::packaged("login_theme"), false, 0, 0, isMutable);
        EXPECT_EQ(audio.IsPlayingMusic(), !isMutable);
    }
}
