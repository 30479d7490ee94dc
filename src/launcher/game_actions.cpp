/*
 * Turns a JSON record into an Action that runs later. gameAction picks a builder by the record's
 * keys, the builder checks the value at once, and the closure it returns does the rest when
 * called. That closure first leaves the choice (tab, panel, view, playlist or game type) in static
 * or singleton state and only then loads the scene, since the load itself carries no such
 * argument. A value that fails its check gives an empty Action, so a caller has to test for one
 * before running it.
 */
#include "launcher/game_actions.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/ui/audio/audio_manager.h"
#include "model/match/match_manager.h"
#include "model/playlists/playlist_manager.h"
#include "promo/carousel/action_manager.h"
#include "screens/match/login/loading_login_script.h"
#include "screens/match/playlist/game_choice_script.h"
#include "screens/music/library/music_script.h"
#include "screens/social/ranking/classement_general.h"
#include "screens/social/settings/settings_language_script.h"

namespace {

using LocalizationTab = SettingsLanguageScript::Tab;
using LoginPanel = LoadingLoginScript::Panel;
using PlaylistTab = GameChoiceScript::Tab;

// Captures copies, because the Action can run after the record it was built from is gone.
// `prepare` has to come before the load, or the scene could start with a choice left over from an
// earlier visit.
Action goTo(const QString& scene, const Action& prepare) {
    return [scene, prepare] {
        prepare();
        Scenes::Load(scene, true);
    };
}

// Opens a scene on the tab or panel of that number; `last` is the highest one.
template <class Tab>
Action goToTab(const QString& scene, const Json& value, Tab last, void (*handOver)(Tab)) {
    // A value that can't be read as an integer becomes -1 and shares the exit for negative
    // numbers. With a `last` of 2, the numbers 0 to 2 pass and 3 gives an empty Action, so the
    // cast to Tab stays in range as long as `last` really is the highest.
    const int number = intOf(value).value_or(-1);
    if (number < 0 || number > int(last))
        return {};
    return goTo(scene, [handOver, number] { handOver(Tab(number)); });
}

// Also clears the flag that playlist() sets, so that an earlier playlist link has no say on this
// route.
void showPlaylists(PlaylistTab tab) {
    MatchManager::instance()->playlistBeforePlayer = false;
    GameChoiceScript::selectTab = tab;
}

void showLogin(LoginPanel panel) {
    LoadingLoginScript::showPanel = panel;
}

void showLocalization(LocalizationTab tab) {
    SettingsLanguageScript::selectTab = tab;
}

Action wayToPlay(const Json& value) {
    const auto gametype = intOf(value);
    if (!gametype)
        return {};
    return goTo("GameOpponent", [gametype] {
        MatchManager::instance()->playlistBeforePlayer = false;
        MatchManager::instance()->gametype = *gametype;
    });
}

Action playlist(const Json& value) {
    if (!value.is_string())
        return {};
    // Captures just the code. The playlist is looked up when the Action runs, so it comes from the
    // list as it stands then.
    return goTo("GameOpponent", [code = textOf(value)] {
        MatchManager::instance()->playlist = PlaylistManager::instance()->Item(code);
        MatchManager::instance()->playlistBeforePlayer = true;
    });
}

Action playlistTab(const Json& value) {
    return goToTab("GameChoice", value, PlaylistTab::Movies, showPlaylists);
}

Action loginPanel(const Json& value) {
    return goToTab("LoadingLogin", value, LoginPanel::AccountRegistration, showLogin);
}

Action localizationTab(const Json& value) {
    return goToTab("SettingsLanguage", value, LocalizationTab::Languages, showLocalization);
}

// The first of these keys that a record holds decides what it does.
const std::pair<const char*, Action (*)(const Json&)> destinations[] = {
    {"game_type", wayToPlay},  {"gametype", wayToPlay},
    {"playlist_id", playlist}, {"playlistId", playlist},
    {"playlist", playlist},    {"playlistTab", playlistTab},
    {"login", loginPanel},     {"localizationTab", localizationTab},
};

// What a "view" word tells a scene; a row without a word applies whatever the view.
constexpr struct {
    const char* scene;
    // Null matches whatever view is asked for, the empty one included.
    const char* view;
    // A plain function pointer, which a lambda without captures converts to; that lets the table
    // be constexpr.
    void (*handOver)();
} views[] = {
    {"GameChoice", "movies", [] { showPlaylists(PlaylistTab::Movies); }},
    {"GameChoice", "series", [] { showPlaylists(PlaylistTab::Series); }},
    {"GameChoice", "favorites", [] { showPlaylists(PlaylistTab::Favorites); }},
    {"LoadingLogin", "login", [] { showLogin(LoginPanel::AccountLogin); }},
    {"LoadingLogin", "registration", [] { showLogin(LoginPanel::AccountRegistration); }},
    {"SettingsLanguage", "countries", [] { showLocalization(LocalizationTab::Countries); }},
    {"SettingsLanguage", "languages", [] { showLocalization(LocalizationTab::Languages); }},
    {"Music", nullptr, [] { MusicScript::resetScene = true; }},
    {"Music", "favorites", [] { MusicScript::selectView = MusicScript::ViewType::FavoriteTracks; }},
    {"Music", "lasts", [] { MusicScript::selectView = MusicScript::ViewType::LastTracks; }},
    {"GeneralRanking", "movies", [] { ClassementGeneral::requestTab(ClassementGeneral::Tab::cine); }},
    {"GeneralRanking", "series", [] { ClassementGeneral::requestTab(ClassementGeneral::Tab::tv); }},
};

// An unknown scene is refused while the Action is built. An unknown view is not: the scene still
// opens, with only its wordless rows applied.
Action sceneWithView(const QString& scene, const QString& view) {
    if (!Scenes::Exists(scene))
        return {};
    return goTo(scene, [scene, view] {
        AudioManager::instance()->PauseMusic();
        MatchManager::instance()->playlistBeforePlayer = false;
        // Runs every matching row in table order: Music with "lasts" sets resetScene and then
        // selectView. The null test has to precede the comparison, as a wordless row has no text
        // to compare.
        for (const auto& row : views)
            if (scene == row.scene && (!row.view || view == row.view))
                row.handOver();
    });
}

} // namespace

Action gameAction(const Json& record) {
    const auto text = [&](const char* key) {
        const Json* value = member(record, key);
        return value && value->is_string() ? textOf(*value) : QString();
    };
    // The table's order decides, not the record's: with both "login" and "playlist" present, the
    // playlist wins. The first key found also ends the search, so a bad value there gives an empty
    // Action and does not fall through to "action", "scene" or "open_url".
    for (const auto& [key, build] : destinations)
        if (const Json* value = member(record, key))
            return build(*value);
    if (text("action") == "open_appstore")
        return ActionManager::OpenAddress(Settings::storeUrl());
    if (text("action") == "send_email")
        return [] { GameManager::instance()->SendEmail(); };
    // Goes by presence, so a "scene" that isn't a string is read as empty text and does not fall
    // through to "open_url".
    if (record.contains("scene"))
        return sceneWithView(text("scene"), text("view"));
    return ActionManager::OpenAddress(text("open_url"));
}
