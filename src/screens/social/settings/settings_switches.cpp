/*
 * Two switches that write a setting and then read it back through refresh(), so that the view
 * follows the stored value.
 */
#include "screens/social/settings/settings_switches.h"

#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"

void SettingsSoundScript::refresh() {
    setSoundOn(AudioManager::instance()->GetSoundVolume() > 0);
}

void SettingsSoundScript::ChangeSoundButton() {
    // Switching on restores the configured volume, not the one heard before the mute.
    AudioManager::instance()->SetSoundVolume(soundOn() ? 0 : Settings::Audio::sfxVolume);
    refresh();
}

void SettingsOpponentAvatarScript::refresh() {
    setOpponentAvatarOn(DataStorage::GetInt(Settings::DISPLAY_OPPONENT_AVATAR_NAME, 1, true) == 1);
}

void SettingsOpponentAvatarScript::ChangeOpponentAvatarButton() {
    DataStorage::SetInt(Settings::DISPLAY_OPPONENT_AVATAR_NAME, opponentAvatarOn() ? 0 : 1, true);
    refresh();
}
