/*
 * Holds the list of scenes and hands each one to SceneManager as a name with the address of its
 * QML file in the Qt resources. Code elsewhere loads scenes by these names as plain strings, such
 * as "GameOpponent" or "MusicPartner", so registration has to come before the first load.
 */
#include "launcher/scene_table.h"

#include "platform/scene/scene_manager.h"

namespace {

// The scene NAME is the file FOLDER/NAMEScene.qml.
constexpr struct {
    // Serves both as the lookup name and as the start of the file name. Renaming a row therefore
    // means renaming its QML file and every string that loads the scene, which the compiler can't
    // check.
    const char* name;
    const char* folder;
} scenes[] = {
    {"Boot", "launcher"},

    {"LoadingLogin", "screens/match/login"},
    {"Lobby", "screens/match/lobby"},
    {"LobbyWaitingMatches", "screens/match/lobby"},
    {"GameRules", "screens/match/rules"},
    {"GameTournamentResults", "screens/match/period_summary"},
    {"GameOpponent", "screens/match/opponent"},
    {"FriendChoice", "screens/match/friends"},
    {"AffinityChoice", "screens/match/affinity"},
    {"AffinityPlayers", "screens/match/affinity"},

    {"GameChoice", "screens/match/playlist"},
    {"GameLoading", "screens/match/loading"},
    {"GameQuiz", "screens/match/quiz"},
    {"GameQuizResults", "screens/match/results"},
    {"GameWin", "screens/match/end"},
    {"GameLose", "screens/match/end"},
    {"GameWeekResults", "screens/match/end"},

    {"GeneralRanking", "screens/social/ranking"},
    {"MessengerInbox", "screens/social/inbox"},
    {"MessengerChat", "screens/social/chat"},
    {"Settings", "screens/social/settings"},
    {"SettingsLanguage", "screens/social/settings"},
    {"SettingsProfile", "screens/social/profile"},
    {"EditProfile", "screens/social/profile"},
    {"Notifications", "screens/social/information"},
    {"About", "screens/social/information"},
    {"Terms", "screens/social/information"},
    {"Privacy", "screens/social/information"},

    {"Music", "screens/music/library"},
    {"MusicPartner", "screens/music/partner"},
    {"EditoSummary", "screens/music/editorial"},
    {"EditoEvents", "screens/music/editorial"},
    {"EditoOST", "screens/music/editorial"},
    {"EditoTopLike", "screens/music/editorial"},
};

} // namespace

void registerScenes() {
    // The row {"Boot", "launcher"} gives an address ending in launcher/BootScene.qml. A wrong
    // folder still registers here, since the file isn't opened at this point.
    for (const auto& [name, folder] : scenes)
        SceneManager::add(name, QString("qrc:/qt/qml/Leitmotif/%1/%2Scene.qml").arg(folder, name));
}
