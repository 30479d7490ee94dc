/*
 * Applies the server's settings file to Settings. A table built once pairs each JSON key with what
 * to do with its value, and nested objects are keys that hold a table of their own.
 * ReplaceSettings walks that table, not the file, so unknown keys are ignored, absent keys leave
 * their setting alone and the order is the table's. A converter that refuses a value stops the
 * walk with std::invalid_argument, whose text gathers the path of keys on its way out; what was
 * applied before stays applied.
 */
#include "core/config/settings_manager.h"

#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "core/util/read_as.h"
#include "core/util/utils.h"
#include "platform/device/launch_options.h"

namespace {

using S = Settings;
using As = ReadAs;

// One key of the file and what it does with its value.
struct Key {
    // The general form, to which the others reduce. A function that takes the Json itself, such as
    // setSceneRules or a group's, comes here directly.
    Key(const char* name, std::function<void(const Json&)> apply) : name(name), apply(std::move(apply)) {}

    // For a plain field. Converter and field must agree on T exactly, so an int field with a float
    // reader does not compile. The field is held by reference and must outlive the table, as the
    // static members of Settings do. It is written only after the conversion succeeded, so a bad
    // value leaves it as it was.
    template <class T>
    Key(const char* name, T (*style)(const Json&), T& field)
        : Key(name, [style, &field](const Json& value) { field = style(value); }) {}

    // For a setter. The two forms do not collide: an int field cannot be called, so it fails the
    // constraint here, and a function does not fit T& above, because the converter already fixes
    // T.
    template <class T, std::invocable<T> Setter>
    Key(const char* name, T (*style)(const Json&), Setter set)
        : Key(name, [style, set](const Json& value) { set(style(value)); }) {}

    // Not copied, so it has to be a literal or another text that lives as long as the table.
    const char* name;
    std::function<void(const Json&)> apply;
};

using Keys = std::vector<Key>;

// Runs once for the file and again for each group in it. There is no rollback: when the fifth key
// throws, the first four have been handled and the sixth is not reached.
void applyKeys(const Keys& keys, const Json& object) {
    As::require(object.is_object(), "an object");
    for (const Key& key : keys) {
        try {
            // A key the object lacks is skipped, so its setting keeps the default or an earlier
            // served value.
            if (const Json* value = member(object, key.name))
                key.apply(*value);
        } catch (const std::invalid_argument& failure) {
            // Each level puts its own name in front: a bad provider ends as "Settings file: Audio:
            // Streaming: provider: " and the reason. Other kinds of exception pass through without
            // a path.
            throw std::invalid_argument(std::string(key.name) + ": " + failure.what());
        }
    }
}

Key group(const char* name, Keys keys) {
    // The closure owns the nested keys, so they live as long as the Key. A group given as anything
    // but an object throws, in applyKeys.
    return {name, [keys = std::move(keys)](const Json& object) { applyKeys(keys, object); }};
}

// A text whose placeholder stands for another setting, as that one is when the key is reached.
Key filled(const char* name, const char* placeholder, QString (*current)(), void (*set)(const QString&)) {
    // current is called when the key is applied, not when the table is built, so it sees the
    // values applied just before. text is taken by value because replace edits it in place: with
    // audioFormat "ogg", "sons/{audioFormat}/" becomes "sons/ogg/".
    return {name, As::requiredText, [=](QString text) { set(text.replace(placeholder, current())); }};
}

// A number that names no member is ignored.
template <class T>
Key enumeration(const char* name, T& field) {
    return {name, As::integer, [&field](int number) {
                // Both bounds are checked before the cast, which needs the members of T to run
                // from 0 without gaps. For ProviderType, 4 gives Deezer, while 5 and -1 leave the
                // field alone.
                if (number >= 0 && number < Utils::CountEnum<T>())
                    field = T(number);
            }};
}

void setUrlProtocol(const QString& protocol) {
    // The launch options outrank the file, and Settings::Init may have taken the protocol from the
    // server named there. The test is on the whole server text, so a server given without a
    // protocol also holds off the file's.
    if (LaunchOptions::current().server.isEmpty())
        S::urlProtocol = protocol;
}

// A template that names none shows no strip.
void setTemplateType(int number) {
    // Unlike enumeration, a number out of range does overwrite the field, so an unknown template
    // does not leave the old one showing.
    const bool named = number >= 0 && number < Utils::CountEnum<TemplateType>();
    S::BannersSettings::templateType = named ? TemplateType(number) : TemplateType::None;
}

// A code that is no number, or one that the table lacks, matches nothing: the scene keeps its rule and the rest of the
// file is read.
void setSceneRules(const Json& rules) {
    As::require(rules.is_object(), "an object");
    for (const auto& [scene, value] : Utils::CastDict(rules)) {
        const std::optional<int> code = intOf(value);
        // Code 10 allows ads only, 1 promos only, 11 both; 2 is not in the table and is skipped.
        // Without the contains test, operator[] on the const map would give a default rule, which
        // forbids both.
        if (code && SceneRule::serverMatching.contains(*code))
            S::BannersSettings::sceneRules[scene] = SceneRule::serverMatching[*code];
    }
}

void setBannerScreenSizeEdge(int edge) {
    // Zero or less is ignored without an error, so the rest of the file is still read.
    if (edge > 0)
        S::Advertising::Facebook::bannerScreenSizeEdge = edge;
}

// A player who switched the sound off keeps it off.
// A served time-out of 0 or less is none, as everywhere in the game; that, or one of ages, would keep a player under
// the loader for ever when a server never answers, so neither waits past the longest a player would.
float servedTimeout(float seconds) {
    // 12 stays 12, while 0, -1 and 90 all give 60. NaN gives 60 too, since comparisons with it are
    // false.
    return seconds > 0 && seconds < S::LongestTimeout ? seconds : S::LongestTimeout;
}

void setSfxVolume(float volume) {
    // Recorded in any case, so the setting holds the served volume even when there is no
    // AudioManager or the player has the sound off.
    S::Audio::sfxVolume = volume;
    // The stored "SoundVolume" defaults to 1, so a player who never chose counts as having sound
    // on; a stored 0 keeps the served volume from turning it back on.
    if (auto* audio = AudioManager::find(); audio && DataStorage::GetFloat("SoundVolume", 1) > 0)
        audio->SetSoundVolume(volume);
}

// In the order of application, which the placeholders and a failure part-way both depend on.
const Keys& settingsFile() {
    // Three orders have to hold: urlProtocol before baseUrl, baseUrl before the four addresses
    // filled from it, and audioFormat before RepertoireMusiques. Otherwise a placeholder would
    // take the old value. When the file gives no baseUrl, the first address that needs it has it
    // worked out from the protocol just served, unless it was read earlier, and it is kept from
    // then on.
    static const Keys keys{
        {"urlProtocol", As::text, setUrlProtocol},
        {"audioFormat", As::text, S::audioFormat},
        {"allowedProviderIds", As::listOf<As::text>, S::allowedProviderIds},
        {"debug", As::trueTest, S::setDebug},
        filled(
            "baseUrl", "{urlProtocol}", [] { return S::urlProtocol; }, S::setBaseUrl),
        filled("MasterURL", "{baseUrl}", S::baseUrl, S::setMasterURL),
        filled("storeLinkUrl", "{baseUrl}", S::baseUrl, S::setStoreLinkUrl),
        filled("deezerAuthUrl", "{baseUrl}", S::baseUrl, S::setDeezerAuthUrl),
        filled("facebookPictureUrl", "{baseUrl}", S::baseUrl, S::setFacebookPictureUrl),
        {"NomServeur", As::text, S::NomServeur},
        filled(
            "RepertoireMusiques", "{audioFormat}", [] { return S::audioFormat; }, S::setRepertoireMusiques),
        {"RepertoireIconesPlaylists", As::text, S::RepertoireIconesPlaylists},
        {"RepertoireIconesAvatars", As::text, S::RepertoireIconesAvatars},
        {"RepertoireAffichesFilms", As::text, S::RepertoireAffichesFilms},
        {"CnxVerbose", As::trueTest, S::setCnxVerbose},
        {"answerTime", As::integerOfText, S::answerTime},
        {"pulseTime", As::integerOfText, S::pulseTime},
        {"maxMyMatches", As::integerOfText, S::maxMyMatches},
        {"maxWaitingMatches", As::integerOfText, S::maxWaitingMatches},
        {"maxWaitingMatchesPerPage", As::integerOfText, S::maxWaitingMatchesPerPage},
        {"fadeTime", As::realOfText, S::fadeTime},
        {"topBarScrollingTime", As::realOfText, S::topBarScrollingTime},
        {"timeout1", As::realOfText, [](float seconds) { S::timeout1 = servedTimeout(seconds); }},
        {"timeout2", As::realOfText, [](float seconds) { S::timeout2 = servedTimeout(seconds); }},
        {"nbMessagesGagne", As::integerOfText, S::nbMessagesGagne},
        {"nbMessagesPerdu", As::integerOfText, S::nbMessagesPerdu},
        {"Sauvegarde", As::trueTest, S::Sauvegarde},
        {"DureePauseMax", As::integerOfText, S::DureePauseMax},
        {"DureeLonguePauseMax", As::integerOfText, S::DureeLonguePauseMax},
        {"doCnxApresPause", As::trueTest, S::doCnxApresPause},
        {"nbJoueurParPageAffinite", As::integerOfText, S::nbJoueurParPageAffinite},
        {"seuilAffinite", As::integerOfText, S::seuilAffinite},
        {"nbPlaylistFavori", As::integerOfText, S::nbPlaylistFavori},
        {"scoreIncrementTime", As::realOfText, S::scoreIncrementTime},
        {"hideMobileInput", As::trueTest, S::hideMobileInput},
        {"requestResultsOnFirstTurn", As::boolean, S::requestResultsOnFirstTurn},
        {"displayMovieBadge", As::boolean, S::displayMovieBadge},
        {"resultsAutoOpen", As::boolean, S::resultsAutoOpen},
        {"recycleMemory", As::boolean, S::recycleMemory},
        {"enableHumlark", As::boolean, S::setEnableHumlark},
        group("Star", {{"pieces", As::integerOfText, S::Star::pieces},
                       {"start", As::integerOfText, S::Star::start},
                       {"gain", As::integerOfText, S::Star::gain}}),
        group("Gain", {{"win", As::integerOfText, S::Gain::win}, {"lose", As::integerOfText, S::Gain::lose}}),
        group("Tarifs", {{"prix5050", As::integerOfText, S::Tarifs::prix5050}}),
        group("Facebook", {{"NbMaxFriends", As::integerOfText, S::Facebook::NbMaxFriends},
                           {"NbMaxInvitableFriends", As::integerOfText, S::Facebook::NbMaxInvitableFriends},
                           {"ShareURL", As::text, S::Facebook::setShareURL},
                           {"ShareLigne1", As::text, S::Facebook::ShareLigne1},
                           {"ShareLigne2", As::text, S::Facebook::ShareLigne2},
                           {"invitable", As::text, S::Facebook::invitable},
                           {"AvatarSize", As::integerOfText, S::Facebook::AvatarSize},
                           {"AvatarBigSize", As::integerOfText, S::Facebook::AvatarBigSize},
                           {"NbMaxFriendsPerPage", As::integerOfText, S::Facebook::NbMaxFriendsPerPage},
                           {"DateNaiss", As::trueTest, S::Facebook::avecDateNaiss}}),
        group("Scoring", {{"seuil", As::integerOfText, S::Scoring::seuil},
                          {"scoreSeuil", As::integerOfText, S::Scoring::scoreSeuil},
                          {"bonus", As::realOfText, S::Scoring::bonus},
                          {"malus", As::realOfText, S::Scoring::malus},
                          {"bonusConsecutif", As::listOf<As::integerOfText>, S::Scoring::bonusConsecutif},
                          {"minimum", As::integerOfText, S::Scoring::minimum}}),
        group("BannersSettings", {{"template", As::integer, setTemplateType},
                                  {"reducePromo", As::boolean, S::BannersSettings::reducePromo},
                                  {"sceneRules", setSceneRules},
                                  {"adAreaHeight", As::real, S::BannersSettings::adAreaHeight}}),
        group("Advertising", {{"network", As::integer, S::Advertising::setNetwork},
                              {"interstitialRate", As::integerOfText, S::Advertising::interstitialRate},
                              {"videoRate", As::integerOfText, S::Advertising::videoRate},
                              {"resetInterstitiel", As::trueTest, S::Advertising::resetInterstitiel},
                              {"testMediation", As::trueTest, S::Advertising::testMediation},
                              group("Facebook", {{"BannerScreenSizeEdge", As::integer, setBannerScreenSizeEdge}})}),
        group("Solo", {{"enabled", As::trueTest, S::Solo::enabled},
                       {"matchesOffered", As::integerOfText, S::Solo::matchesOffered},
                       {"matchPrice", As::integerOfText, S::Solo::matchPrice},
                       {"maxMatches", As::integerOfText, S::Solo::maxMatches}}),
        group("Messagerie", {{"enableModule", As::trueTest, S::Messagerie::enableModule},
                             {"enableTranslationFeature", As::trueTest, S::Messagerie::enableTranslationFeature},
                             {"messageCharacterLimit", As::integerOfText, S::Messagerie::messageCharacterLimit},
                             {"maxMessagesDisplayed", As::integerOfText, S::Messagerie::maxMessagesDisplayed},
                             {"NbSecondes", As::realOfText, S::Messagerie::NbSecondes},
                             {"GoogleTradURL", As::text, S::Messagerie::GoogleTradURL},
                             {"googleTranslateKey", As::text, S::Messagerie::googleTranslateKey},
                             {"quotaTrad", As::integerOfText, S::Messagerie::quotaTrad},
                             {"prixTrad", As::integerOfText, S::Messagerie::prixTrad}}),
        group("Classement", {{"enableModule", As::trueTest, S::Classement::enableModule},
                             {"nbJoueursPerPage", As::integerOfText, S::Classement::nbJoueursPerPage},
                             {"nbDefiMin", As::integerOfText, S::Classement::nbDefiMin},
                             {"nbLastAdversaires", As::integerOfText, S::Classement::nbLastAdversaires}}),
        group("Music", {{"tracksPerPage", As::integer, S::Music::tracksPerPage},
                        {"maxPeople", As::integer, S::Music::maxPeople},
                        {"sortTracks", As::boolean, S::Music::sortTracks}}),
        group("Playlists", {{"reloadDelay", As::integer, S::Playlists::reloadDelay},
                            {"randomize", As::boolean, S::Playlists::randomize}}),
        group("Audio", {{"sfxVolume", As::real, setSfxVolume},
                        {"musicQuizDuration", As::integer, S::Audio::musicQuizDuration},
                        {"movieDetailDuration", As::integer, S::Audio::movieDetailDuration},
                        group("Streaming", {enumeration("provider", S::Audio::Streaming::provider),
                                            {"checkUrls", As::boolean, S::Audio::Streaming::checkUrls},
                                            {"shortTimeout", As::real, S::Audio::Streaming::shortTimeout},
                                            {"longTimeout", As::real, S::Audio::Streaming::longTimeout}})}),
        group("Edito", {{"displayOnStart", As::boolean, S::Edito::displayOnStart},
                        {"eventNumber", As::integer, S::Edito::eventNumber},
                        {"ostNumber", As::integer, S::Edito::ostNumber},
                        {"favoriteNumber", As::integer, S::Edito::favoriteNumber},
                        {"topLikeNumber", As::integer, S::Edito::topLikeNumber},
                        {"maxTracksTopLike", As::integer, S::Edito::maxTracksTopLike}}),
        group("Interstitials", {{"enableModule", As::boolean, S::Interstitials::enableModule},
                                {"gameDisplayTimes", As::integer, S::Interstitials::gameDisplayTimes}}),
        group("Translation", {{"version", As::version, S::Translation::translationVersion},
                              {"forceDownloadFile", As::boolean, S::Translation::forceDownloadFile}}),
        group("Notifications", {{"enableModule", As::boolean, S::Notifications::enableModule},
                                {"displayBadgeNumber", As::boolean, S::Notifications::displayBadgeNumber}}),
    };
    return keys;
}

} // namespace

void SettingsManager::ReplaceSettings(const QString& jsonString) {
    // Malformed text becomes a JSON null, which is no object, so it ends in std::invalid_argument
    // like a file of the wrong shape. An empty object in its place would pass as a file that
    // changes nothing.
    ReplaceSettings(parseJson(jsonString).value_or(Json()));
}

// Calls build on each other: a second file changes only the keys it names, and nothing goes back
// to its default first. After an exception the settings may be partly replaced, so a caller that
// carries on works with a mixture of old and new values.
void SettingsManager::ReplaceSettings(const Json& dict) {
    try {
        applyKeys(settingsFile(), dict);
    } catch (const std::invalid_argument& failure) {
        throw std::invalid_argument(std::string("Settings file: ") + failure.what());
    }
}
