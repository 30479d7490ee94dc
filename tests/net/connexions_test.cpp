/*
 * Checks what the game does on returning from a pause. In the lobby, a logged-in player's pause of
 * more than ten seconds leads to a refresh, and one longer than DureeLonguePauseMax reads the
 * settings file first, which may call for a new login instead. Outside the lobby neither sends a
 * request.
 */
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "support/online_test.h"

#include <QUrl>

using testing::ElementsAre;

namespace {

class Resuming : public OnlineTest {
protected:
    void SetUp() override { boot(); }

    void openLobby() {
        Scenes::Load("Lobby");
        driver->until("Lobby");
    }
    void pause(double seconds) {
        driver->suspend(seconds);
        driver->wait(2);
    }
    static QString settingsFile() { return QUrl(Settings::settingsFileUrl()).path(); }
};

TEST_F(Resuming, RefreshesOnlyALoggedInPlayersLobbyAfterMoreThanTheLimit) {
    int adResets = 0;
    Connexions::OnAdResetNeeded.add(recording, [&] { ++adResets; });
    logIn();
    pause(11);
    pause(Settings::DureeLonguePauseMax + 1);
    openLobby();
    pause(10);
    cnx().cnxOk = false;
    pause(11);
    // The login is the one request so far: two pauses were outside the lobby, one lasted exactly
    // the limit of 10 and one came while cnxOk was false. The ad reset was still raised after all
    // four.
    EXPECT_EQ(peer.received().size(), 1);
    EXPECT_EQ(adResets, 4);

    cnx().cnxOk = true;
    peer.expect("15,1,39");
    pause(10.5);
}

TEST_F(Resuming, AfterALongPauseRefreshesTheLobbyWhateverBecomesOfTheSettings) {
    logIn();
    openLobby();
    int loaded = 0;
    Connexions::OnSettingsLoaded.add(recording, [&] { ++loaded; });
    // A missing, an empty and a mistyped file: each time the event is raised and the lobby
    // refreshed all the same.
    for (const Reply& file : {Reply::failure(404), Reply(""), Reply(R"({"timeout1":"soon"})")}) {
        peer.expect(settingsFile(), file);
        peer.expect("15,1,39");
        pause(Settings::DureeLonguePauseMax + 1);
    }
    EXPECT_EQ(loaded, 3);
}

TEST_F(Resuming, AfterALongPauseLogsInAgainWhenTheNewSettingsSaySo) {
    logIn();
    openLobby();
    const auto& lobbyEvents = record(cnx().OnCnxLobby);
    peer.expect(settingsFile(), R"({"doCnxApresPause":"true"})");
    peer.expect(Login, loginAnswer("token-2"));
    pause(Settings::DureeLonguePauseMax + 1);
    EXPECT_EQ(peer.last().batch().at("0").at("email"), "ada@example.org");
    EXPECT_THAT(lobbyEvents, ElementsAre(0));

    // An empty file leaves doCnxApresPause as the previous one set it, so a login follows again.
    peer.expect(settingsFile(), Reply(""));
    peer.expect(Login, R"({"err0": 2})");
    pause(Settings::DureeLonguePauseMax + 1);
    EXPECT_THAT(lobbyEvents, ElementsAre(0, 2)) << "a refused login must not leave the lobby waiting";
}

} // namespace
