/*
 * Drives the settings screens by taps and compares what they show with what DataStorage,
 * AudioManager and Settings hold. Each test logs in as a guest before it taps its way in. What a
 * screen must find when it opens, such as an added language, a volume or a served text, is put in
 * place before the tap that opens it.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "screens/social/settings/settings_language_script.h"

namespace {

class SettingsScreens : public JourneyTest {
protected:
    void openSettings() {
        loginAsGuest();
        tapAndWait("settingsButton");
    }
};

} // namespace

TEST_F(SettingsScreens, ALanguageRewordsTheScreensAtOnceAndACountryIsKept) {
    openSettings();
    inspect("settings");
    // German joins the known languages before the screen opens, so the missing flagDE below shows
    // that the screen filters its list, not that the list lacked it.
    GameManager::playersManager->ListeLangues.append(SData{"DE", "Deutsch"});
    SettingsLanguageScript::selectTab = SettingsLanguageScript::Tab::Languages;
    tapAndWait("openSettingsLanguage");
    EXPECT_FALSE(driver->shows("flagDE")) << "the game has no words in it";
    tapAndWait("flagFR");
    EXPECT_TRUE(driver->showsText("Langue et pays"));
    inspect("settings_language");

    tapAndWait("back");
    EXPECT_TRUE(driver->showsText("Effets sonores"));
    inspect("settings");
    tapAndWait("openSettingsLanguage");
    // No tab is chosen for this second opening. The flag tapped now is stored as the country and
    // leaves the language at FR.
    tapAndWait("flagGB");
    inspect("settings_country");
    EXPECT_EQ(DataStorage::GetString("Country"), "GB");
    EXPECT_EQ(DataStorage::GetString("Language"), "FR");
}

TEST_F(SettingsScreens, TheCountriesOpenAtMine) {
    openSettings();
    const QString mine = CountryManager::instance()->GetCountryCode();
    ASSERT_EQ(mine, "US") << "the last of the list, out of sight from its top";
    tapAndWait("openSettingsLanguage");
    // Nothing scrolls the list before this check, so seeing the flag proves that the list opened
    // at it.
    EXPECT_TRUE(driver->shows("flag" + mine));
    EXPECT_TRUE(driver->item("flag" + mine)->property("selected").toBool());
}

TEST_F(SettingsScreens, TheSwitchesWriteTheirPreferences) {
    loginAsGuest();
    // The second pass expects Settings::Audio::sfxVolume, not this 0.3: switching the sound back
    // on restores the configured volume, not the previous one.
    AudioManager::instance()->SetSoundVolume(0.3F);
    tapAndWait("settingsButton");
    for (const bool on : {false, true}) {
        tapAndWait("ChangeSoundButton");
        tapAndWait("ChangeOpponentAvatarButton");
        EXPECT_EQ(AudioManager::instance()->GetSoundVolume(), on ? Settings::Audio::sfxVolume : 0);
        // The default of -1 equals neither false nor true, so a preference that was never written
        // fails in both passes.
        EXPECT_EQ(DataStorage::GetInt("Settings.DisplayOpponentAvatar", -1, true), on);
        EXPECT_EQ(driver->item("ChangeSoundButton")->property("isOn"), on);
    }
}

TEST_F(SettingsScreens, TheInformationPagesShowTheirTextsAndOpenTheirLinks) {
    // Blank lines part the blocks, however many there are, while a single line break stays inside
    // its paragraph: this text gives four blocks.
    server.overlay("files/cgu_EN.txt", "# Manners\nBe kind.\nSay hello.\n\n\n# Gold\n\nWin it.");
    server.overlay("files/confidentialite_EN.txt", "We keep secrets.");
    openSettings();
    for (const auto& [link, blocks] :
         {std::pair{"openTerms", QStringList{"Manners", "Be kind.\nSay hello.", "Gold", "Win it."}},
          {"openPrivacy", QStringList{"We keep secrets."}}}) {
        tapAndWait(link);
        QStringList shown;
        for (const SeenItem& item : driver->see())
            if (!item.text.isEmpty() && item.name.isEmpty())
                shown << item.text;
        // A heading and each paragraph stand on their own, without the mark that made the heading.
        EXPECT_EQ(shown.mid(shown.indexOf(blocks.first()), blocks.size()), blocks) << shown.join(" | ").toStdString();
        tapAndWait("back");
    }

    tapAndWait("openNotifications");
    inspect("contact");
    tapAndWait("EnvoiMail");
    // The opened addresses add up over the test: the mail is entry 0, the page opened from About
    // entry 1.
    EXPECT_TRUE(driver->opened().value(0).startsWith("mailto:" + Settings::ContactEmail() + "?subject="));
    tapAndWait("back");

    Settings::setDebug(false);
    tapAndWait("openAbout");
    EXPECT_EQ(driver->text("versionText"), "VERSION " + Settings::displayVersion());
    inspect("about");
    tapAndWait("OnButtonPressed");
    EXPECT_EQ(driver->opened().value(1), Settings::Facebook::pageUrl());
}
