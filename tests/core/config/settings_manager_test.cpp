/*
 * Feeds small JSON files to SettingsManager and checks the static fields of Settings that result.
 * Most tests describe a reading style, meaning which JSON values are accepted, what they become
 * and which are refused, and run it over the keys that share it. The others cover keys with their
 * own rules, the order of reading, placeholders, the running audio and the launch options.
 * Settings are global, so a value set by one file stays until another file changes it, and several
 * tests rely on that.
 */
#include "core/config/settings.h"
#include "core/config/settings_manager.h"
#include "core/l10n/culture.h"
#include "core/ui/audio/audio_manager.h"
#include "support/game_test.h"

namespace {

using S = Settings;

// Applies a file that holds one value, at a path such as "Audio/Streaming/provider".
void set(const std::string& path, const Json& value) {
    Json file;
    // The pointer creates the missing parents: "Audio/Streaming/provider" yields an Audio object
    // holding a Streaming object that holds the value. Other keys are absent from the file and
    // keep their settings.
    file[Json::json_pointer("/" + path)] = value;
    SettingsManager::ReplaceSettings(file);
}

// One way of reading a value, shared by many keys: the inputs it takes with their results, and the
// inputs that must throw.
template <class T>
struct Style {
    // The order counts: the last result here is the one that must survive the refusals, so the
    // list may not be empty.
    std::vector<std::pair<Json, T>> accepted;
    std::vector<Json> refused;

    void check(std::initializer_list<std::pair<const char*, const T*>> keys) const {
        for (const auto& [path, setting] : keys) {
            // Names the key in a failure message, since one loop serves them all.
            SCOPED_TRACE(path);
            for (const auto& [value, expected] : accepted) {
                set(path, value);
                EXPECT_EQ(*setting, expected) << value;
            }
            for (const Json& value : refused)
                EXPECT_THROW(set(path, value), std::invalid_argument) << value;
            // A refused value must leave the setting as the last accepted one made it.
            EXPECT_EQ(*setting, accepted.back().second);
        }
    }
};

using SettingsFile = GameTest;

TEST_F(SettingsFile, ReadsIntegersOfText) {
    // Takes whole numbers, also written as text. Fractions, null and booleans are refused, and so
    // is 3,000,000,000, which is above the 32-bit limit of 2,147,483,647.
    const Style<int> style{{{40, 40}, {"-41", -41}}, {40.5, "x", nullptr, true, 3'000'000'000}};
    style.check({{"answerTime", &S::answerTime},
                 {"pulseTime", &S::pulseTime},
                 {"maxMyMatches", &S::maxMyMatches},
                 {"maxWaitingMatches", &S::maxWaitingMatches},
                 {"maxWaitingMatchesPerPage", &S::maxWaitingMatchesPerPage},
                 {"nbMessagesGagne", &S::nbMessagesGagne},
                 {"nbMessagesPerdu", &S::nbMessagesPerdu},
                 {"DureePauseMax", &S::DureePauseMax},
                 {"DureeLonguePauseMax", &S::DureeLonguePauseMax},
                 {"nbJoueurParPageAffinite", &S::nbJoueurParPageAffinite},
                 {"seuilAffinite", &S::seuilAffinite},
                 {"nbPlaylistFavori", &S::nbPlaylistFavori},
                 {"Star/pieces", &S::Star::pieces},
                 {"Star/start", &S::Star::start},
                 {"Star/gain", &S::Star::gain},
                 {"Gain/win", &S::Gain::win},
                 {"Gain/lose", &S::Gain::lose},
                 {"Tarifs/prix5050", &S::Tarifs::prix5050},
                 {"Facebook/NbMaxFriends", &S::Facebook::NbMaxFriends},
                 {"Facebook/NbMaxInvitableFriends", &S::Facebook::NbMaxInvitableFriends},
                 {"Facebook/AvatarSize", &S::Facebook::AvatarSize},
                 {"Facebook/AvatarBigSize", &S::Facebook::AvatarBigSize},
                 {"Facebook/NbMaxFriendsPerPage", &S::Facebook::NbMaxFriendsPerPage},
                 {"Scoring/seuil", &S::Scoring::seuil},
                 {"Scoring/scoreSeuil", &S::Scoring::scoreSeuil},
                 {"Scoring/minimum", &S::Scoring::minimum},
                 {"Advertising/interstitialRate", &S::Advertising::interstitialRate},
                 {"Advertising/videoRate", &S::Advertising::videoRate},
                 {"Solo/matchesOffered", &S::Solo::matchesOffered},
                 {"Solo/matchPrice", &S::Solo::matchPrice},
                 {"Solo/maxMatches", &S::Solo::maxMatches},
                 {"Messagerie/messageCharacterLimit", &S::Messagerie::messageCharacterLimit},
                 {"Messagerie/maxMessagesDisplayed", &S::Messagerie::maxMessagesDisplayed},
                 {"Messagerie/quotaTrad", &S::Messagerie::quotaTrad},
                 {"Messagerie/prixTrad", &S::Messagerie::prixTrad},
                 {"Classement/nbJoueursPerPage", &S::Classement::nbJoueursPerPage},
                 {"Classement/nbDefiMin", &S::Classement::nbDefiMin},
                 {"Classement/nbLastAdversaires", &S::Classement::nbLastAdversaires}});
}

TEST_F(SettingsFile, ReadsIntegers) {
    // Looser than the style above: halves round to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4, and true and null become 1 and 0. A fraction in text, an array and a number too
    // large for an int are still refused.
    const Style<int> style{{{"7", 7}, {2.5, 2}, {3.5, 4}, {true, 1}, {nullptr, 0}}, {"2.5", 1e12, Json::array()}};
    style.check({{"Music/tracksPerPage", &S::Music::tracksPerPage},
                 {"Music/maxPeople", &S::Music::maxPeople},
                 {"Playlists/reloadDelay", &S::Playlists::reloadDelay},
                 {"Audio/musicQuizDuration", &S::Audio::musicQuizDuration},
                 {"Audio/movieDetailDuration", &S::Audio::movieDetailDuration},
                 {"Edito/eventNumber", &S::Edito::eventNumber},
                 {"Edito/ostNumber", &S::Edito::ostNumber},
                 {"Edito/favoriteNumber", &S::Edito::favoriteNumber},
                 {"Edito/topLikeNumber", &S::Edito::topLikeNumber},
                 {"Edito/maxTracksTopLike", &S::Edito::maxTracksTopLike},
                 {"Interstitials/gameDisplayTimes", &S::Interstitials::gameDisplayTimes}});
}

TEST_F(SettingsFile, ReadsRealsWithEitherSeparatorForAFrenchPlayer) {
    // French writes a decimal comma, so "3,5" and "2.5" must both be understood under this
    // culture.
    Culture::changeCulture("fr", "FR");
    // 1e300 is a valid double but does not fit a float, and "nan" is refused although many parsers
    // take it.
    const Style<float> ofText{{{1.2, 1.2F}, {"2.5", 2.5F}, {"3,5", 3.5F}}, {"x", "nan", 1e300, nullptr, true}};
    ofText.check({{"fadeTime", &S::fadeTime},
                  {"topBarScrollingTime", &S::topBarScrollingTime},
                  {"timeout1", &S::timeout1},
                  {"timeout2", &S::timeout2},
                  {"scoreIncrementTime", &S::scoreIncrementTime},
                  {"Scoring/bonus", &S::Scoring::bonus},
                  {"Scoring/malus", &S::Scoring::malus},
                  {"Messagerie/NbSecondes", &S::Messagerie::NbSecondes}});
    // These keys also take true as 1 and null as 0, which the keys above refuse.
    const Style<float> real{{{"0.25", 0.25F}, {true, 1}, {nullptr, 0}}, {"x"}};
    real.check({{"BannersSettings/adAreaHeight", &S::BannersSettings::adAreaHeight},
                {"Audio/sfxVolume", &S::Audio::sfxVolume},
                {"Audio/Streaming/shortTimeout", &S::Audio::Streaming::shortTimeout},
                {"Audio/Streaming/longTimeout", &S::Audio::Streaming::longTimeout}});
}

TEST_F(SettingsFile, AServedTimeOutOfNoneOrOfAgesWaitsAMinuteAtMost) {
    // Zero, negative values and anything above 60 become 60, so "60.5" gives 60 while "0.5" is
    // kept. Nothing is refused, hence the empty second list.
    const Style<float> style{{{"0", 60}, {"-3", 60}, {"1e9", 60}, {"60.5", 60}, {"60", 60}, {"0.5", 0.5F}}, {}};
    style.check({{"timeout1", &S::timeout1}, {"timeout2", &S::timeout2}});
}

TEST_F(SettingsFile, ReadsSwitches) {
    // Here the switch is a text: exactly "true" turns it on, and "True" reads as off without an
    // error. A real JSON boolean is refused.
    const Style<bool> trueTest{{{"True", false}, {"true", true}, {nullptr, false}}, {true, 1}};
    trueTest.check({{"Sauvegarde", &S::Sauvegarde},
                    {"doCnxApresPause", &S::doCnxApresPause},
                    {"hideMobileInput", &S::hideMobileInput},
                    {"Facebook/DateNaiss", &S::Facebook::avecDateNaiss},
                    {"Advertising/resetInterstitiel", &S::Advertising::resetInterstitiel},
                    {"Advertising/testMediation", &S::Advertising::testMediation},
                    {"Solo/enabled", &S::Solo::enabled},
                    {"Messagerie/enableModule", &S::Messagerie::enableModule},
                    {"Messagerie/enableTranslationFeature", &S::Messagerie::enableTranslationFeature},
                    {"Classement/enableModule", &S::Classement::enableModule}});
    // Here the switch is a boolean or a number, where anything but zero is on, so 2 gives true.
    // The text "True" is understood, but "1" and "yes" are not.
    const Style<bool> boolean{{{true, true}, {0, false}, {"True", true}, {nullptr, false}, {2, true}}, {"1", "yes"}};
    boolean.check({{"requestResultsOnFirstTurn", &S::requestResultsOnFirstTurn},
                   {"displayMovieBadge", &S::displayMovieBadge},
                   {"resultsAutoOpen", &S::resultsAutoOpen},
                   {"recycleMemory", &S::recycleMemory},
                   {"BannersSettings/reducePromo", &S::BannersSettings::reducePromo},
                   {"Music/sortTracks", &S::Music::sortTracks},
                   {"Playlists/randomize", &S::Playlists::randomize},
                   {"Audio/Streaming/checkUrls", &S::Audio::Streaming::checkUrls},
                   {"Edito/displayOnStart", &S::Edito::displayOnStart},
                   {"Interstitials/enableModule", &S::Interstitials::enableModule},
                   {"Translation/forceDownloadFile", &S::Translation::forceDownloadFile},
                   {"Notifications/enableModule", &S::Notifications::enableModule},
                   {"Notifications/displayBadgeNumber", &S::Notifications::displayBadgeNumber}});
}

TEST_F(SettingsFile, ReadsTexts) {
    // Null becomes an empty text, and braces around a name that is no placeholder stay as written.
    // Numbers and booleans are not turned into text.
    const Style<QString> style{{{nullptr, ""}, {"é {x}", "é {x}"}}, {1, false}};
    style.check({{"urlProtocol", &S::urlProtocol},
                 {"audioFormat", &S::audioFormat},
                 {"NomServeur", &S::NomServeur},
                 {"RepertoireIconesPlaylists", &S::RepertoireIconesPlaylists},
                 {"RepertoireIconesAvatars", &S::RepertoireIconesAvatars},
                 {"RepertoireAffichesFilms", &S::RepertoireAffichesFilms},
                 {"Facebook/ShareLigne1", &S::Facebook::ShareLigne1},
                 {"Facebook/ShareLigne2", &S::Facebook::ShareLigne2},
                 {"Facebook/invitable", &S::Facebook::invitable},
                 {"Messagerie/GoogleTradURL", &S::Messagerie::GoogleTradURL},
                 {"Messagerie/googleTranslateKey", &S::Messagerie::googleTranslateKey}});
}

TEST_F(SettingsFile, FillsPlaceholdersInItsOwnOrderNotTheFiles) {
    // Each placeholder stands before the key that fills it: MasterURL needs baseUrl, which needs
    // urlProtocol further on. Filling in file order would meet values not yet read.
    SettingsManager::ReplaceSettings(R"({"MasterURL": "{baseUrl}m/", "storeLinkUrl": "{baseUrl}s",
        "deezerAuthUrl": "{baseUrl}d", "facebookPictureUrl": "{baseUrl}f", "baseUrl": "{urlProtocol}host/",
        "urlProtocol": "https://", "RepertoireMusiques": "{audioFormat}/", "audioFormat": "ogg"})");
    EXPECT_EQ(S::MasterURL(), "https://host/m/");
    EXPECT_EQ(S::storeLinkUrl(), "https://host/s");
    EXPECT_EQ(S::deezerAuthUrl(), "https://host/d");
    EXPECT_EQ(S::facebookPictureUrl(), "https://host/f");
    EXPECT_EQ(S::RepertoireMusiques(), "ogg/");
    // Unlike the plain texts of ReadsTexts, the base address may not be null.
    EXPECT_THROW(set("baseUrl", nullptr), std::invalid_argument);
}

TEST_F(SettingsFile, ReadsTheKeysWithRulesOfTheirOwn) {
    // Two files are applied in a row, and the expectations below hold for both together: what the
    // second leaves out or gives wrongly keeps its value from the first.
    SettingsManager::ReplaceSettings(R"({"allowedProviderIds": ["2"], "debug": "true", "CnxVerbose": "true",
        "enableHumlark": 1, "Facebook": {"ShareURL": "share"}, "Scoring": {"bonusConsecutif": [5, "6"]},
        "BannersSettings": {"template": 3, "sceneRules": {"Lobby": 10, "GameQuiz": "11", "GameChoice": 7}},
        "Advertising": {"network": 2, "Facebook": {"BannerScreenSizeEdge": 700}},
        "Audio": {"Streaming": {"provider": 0}}, "Translation": {"version": "2.1"}, "unknown": 1})");
    // Scene-rule codes that are no small numbers match nothing, and the rest of the file is read all the same.
    SettingsManager::ReplaceSettings(R"({"BannersSettings": {"sceneRules": {"GameQuiz": "x", "Lobby": 256}},
        "Advertising": {"interstitialRate": "2", "Facebook": {"BannerScreenSizeEdge": 0}},
        "Audio": {"Streaming": {"provider": 5}}, "Edito": {"enableModule": true}})");

    EXPECT_EQ(S::allowedProviderIds, QStringList{"2"});
    EXPECT_TRUE(S::debug() && S::CnxVerbose() && S::enableHumlark());
    EXPECT_EQ(S::Facebook::ShareURL(), "share");
    // Numbers and numbers in text may be mixed within one list.
    EXPECT_EQ(S::Scoring::bonusConsecutif, QList({5, 6}));
    EXPECT_EQ(S::BannersSettings::templateType, TemplateType::BothOnTop);
    const auto& rules = S::BannersSettings::sceneRules;
    // Code 10 from the first file stands, because 256 in the second matches nothing. In the same
    // way GameQuiz keeps the rule of "11" after "x".
    EXPECT_EQ(rules["Lobby"], (SceneRule{.allowAd = true, .allowPromo = false}));
    EXPECT_EQ(rules["GameQuiz"], SceneRule::bothRule);
    // Neither file names GameLoading, so reading other rules must not remove the one it has.
    EXPECT_EQ(rules["GameLoading"], SceneRule::noPromoRule);
    // Code 7 matches no rule, and the scene gets no entry at all.
    EXPECT_FALSE(rules.contains("GameChoice"));
    EXPECT_EQ(S::Advertising::network(), 2);
    EXPECT_EQ(S::Advertising::interstitialRate, 2);
    // The 0 of the second file does not replace the 700 of the first.
    EXPECT_EQ(S::Advertising::Facebook::bannerScreenSizeEdge, 700);
    EXPECT_FALSE(S::Audio::streaming());
    EXPECT_EQ(S::Translation::translationVersion, QVersionNumber(2, 1));
    // The file asks for true without effect; the editorial launch option turns this module on, as
    // YieldsToTheLaunchOptions shows.
    EXPECT_FALSE(S::Edito::enableModule);

    // A template number out of range resets to None instead of keeping the BothOnTop set above.
    for (const int number : {4, -1}) {
        set("BannersSettings/template", number);
        EXPECT_EQ(S::BannersSettings::templateType, TemplateType::None) << number;
    }
}

TEST_F(SettingsFile, StopsAtTheFirstFaultAndKeepsWhatCameBefore) {
    // An empty text, a file that is no object, a null group and a version of a single number must
    // each throw. The last file fails in the middle, at the "x" of bonusConsecutif.
    for (const char* file : {"", "[]", R"({"Star": null})", R"({"Translation": {"version": "1"}})",
                             R"({"Solo": {"maxMatches": 9}, "answerTime": 12,
                                 "Scoring": {"minimum": 1, "bonusConsecutif": [1, "x"], "seuil": 3}})"})
        EXPECT_THROW(SettingsManager::ReplaceSettings(file), std::invalid_argument) << file;
    // The manager reads in its own order: answerTime and seuil come before the faulty list and are
    // applied, while minimum and maxMatches come after it and keep their former values, wherever
    // the file puts them.
    EXPECT_EQ(S::answerTime, 12);
    EXPECT_EQ(S::Scoring::seuil, 3);
    // The list is replaced whole or not at all: the valid 1 ahead of "x" must not leave a list of
    // one.
    EXPECT_EQ(S::Scoring::bonusConsecutif.size(), 6);
    EXPECT_EQ(S::Scoring::minimum, 150);
    EXPECT_EQ(S::Solo::maxMatches, 5);
}

TEST_F(SettingsFile, ChangesTheVolumeButNeverUnmutes) {
    boot();
    set("Audio/sfxVolume", 0.8);
    EXPECT_FLOAT_EQ(AudioManager::instance()->GetSoundVolume(), 0.8F);
    // Volume 0 means muted. A later file with 0.3 may change the configured volume, but must not
    // bring the sound back.
    AudioManager::instance()->SetSoundVolume(0);
    set("Audio/sfxVolume", 0.3);
    EXPECT_EQ(AudioManager::instance()->GetSoundVolume(), 0);
}

TEST_F(SettingsFile, YieldsToTheLaunchOptions) {
    // The options are set before boot(), and the file applied afterwards tries to override them.
    options.server = "https://127.0.0.1:1";
    options.debug = options.editorial = true;
    boot();
    // Port 10 in MasterURL begins with the same text as port 1 of the launch server, so a mere
    // comparison of prefixes would mistake one for the other.
    SettingsManager::ReplaceSettings(R"({"urlProtocol": "ftp://", "debug": "false", "baseUrl": "http://elsewhere/",
        "MasterURL": "https://127.0.0.1:10/", "storeLinkUrl": "{baseUrl}links"})");
    EXPECT_EQ(S::urlProtocol, "https://");
    EXPECT_EQ(S::MasterURL(), "https://127.0.0.1:1/serveur/");
    // The file's own pattern is used here, but its placeholder is filled with the launch server
    // and not with the file's baseUrl.
    EXPECT_EQ(S::storeLinkUrl(), "https://127.0.0.1:1/links");
    EXPECT_EQ(S::fileServerUrl(), "https://127.0.0.1:1/");
    // The "false" for debug in the file loses to the launch option.
    EXPECT_TRUE(S::debug() && S::Edito::enableModule);
    EXPECT_EQ(S::ENV(), Env::Dev);
}

} // namespace
