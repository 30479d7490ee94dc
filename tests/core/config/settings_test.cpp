/*
 * Checks the addresses and flags that Settings hands out, the YAML parsing in ProjectParameters
 * and the validation in GameSettings::read. The Settings tests share static state, and the segment
 * id and base URL set in the second one are not put back, so the packaged values have to be
 * checked first. The parser tests stand alone: they pass in text and look only at the returned
 * value.
 */
#include "core/config/game_settings.h"
#include "core/config/project_parameters.h"
#include "core/config/settings.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(Settings, ThePackagedBuildPointsAtTheLocalServer) {
    ASSERT_TRUE(Settings::Init());
    EXPECT_EQ(Settings::projectName(), "Leitmotif");
    EXPECT_EQ(Settings::displayVersion(), Settings::VERSION());
    EXPECT_EQ(Settings::MasterURL(), "http://127.0.0.1:8765/serveur/");
    EXPECT_EQ(Settings::settingsFileUrl(), "http://127.0.0.1:8765/config/settings/android.json");
    EXPECT_EQ(Settings::paysLangueFileUrl(), "http://127.0.0.1:8765/config/localization/android.json");
    EXPECT_EQ(Settings::RepertoireMusiques(), "musiques/mp3_80/");
    EXPECT_FALSE(Settings::debug() || Settings::CnxVerbose());
}

TEST(Settings, AnAddressKeepsTheSourceOfItsFirstRead) {
    Settings::setSegmentId("velmora");
    EXPECT_TRUE(Settings::settingsFileUrl().endsWith("/settings/velmora/android.json"));

    // This read fixes where the master address comes from, so it keeps its value when the base URL
    // moves, while the store link, not read before in this test, follows the new base.
    const QString master = Settings::MasterURL();
    Settings::setBaseUrl("https://moved/");
    EXPECT_EQ(Settings::MasterURL(), master);
    EXPECT_EQ(Settings::storeLinkUrl(), "https://moved/consulte_lien.php");
}

TEST(ProjectParameters, ReadsValuesPerEnvironmentAndSkipsUnknownKeys) {
    // The second argument fills {version}, so "v{version} beta" becomes "v1.17.3 beta". Unknown
    // keys, nested or at the top, must not fail the parse.
    const auto parameters = ProjectParameters::parse(R"(
version: {main: "v{version} beta", ios: "{version}", extra: 1}
appName: {develop: D, test: T, master: M}
iosNotifications: {test: true}
advertising: {network: 2, admob: {bannerId: {android: banner}}}
extra: [1, 2])",
                                                     "1.17.3");
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->version.main, "v1.17.3 beta");
    const auto& names = parameters->appName;
    EXPECT_EQ(names.in(Env::Dev) + names.in(Env::Test) + names.in(Env::Prod), "DTM");
    // What the text leaves out gets a default: false for a missing flag, an empty string for a
    // missing section.
    EXPECT_TRUE(parameters->iosNotifications.test && !parameters->iosNotifications.master);
    EXPECT_EQ(parameters->advertising.network, 2);
    EXPECT_EQ(parameters->advertising.admob.bannerId.android, "banner");
    EXPECT_EQ(parameters->serverUrns.web.master, "");
}

TEST(ProjectParameters, RefusesWhatTheGameCannotRunWith) {
    // The last two texts carry a complete version, so the refusal must come from the scalar
    // appName or from "maybe" as a switch.
    for (const char* yaml : {"", "{", "text", "version: {main: a}", "{version: {main: a, ios: a}, appName: x}",
                             "{version: {main: a, ios: a}, enableHumlark: maybe}"})
        EXPECT_FALSE(ProjectParameters::parse(yaml, "1.0.0")) << yaml;
    EXPECT_FALSE(GameSettings::read({{"version", "1.x"}, {"environment", "Prod"}}));
    EXPECT_FALSE(GameSettings::read({{"version", "1.2.3"}, {"environment", "Staging"}}));
}
