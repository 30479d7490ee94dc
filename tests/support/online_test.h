#pragma once

#include "core/app/game_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "support/game_test.h"
#include "support/scripted_peer.h"

// The game without its screens, with a scripted peer as its game server and file server.
class OnlineTest : public GameTest {
protected:
    using Reply = ScriptedPeer::Reply;

    // The name of an ordinary login's batch.
    static constexpr auto Login = "0,1,7,15,69";

    OnlineTest() { options.server = peer.url(); }

    static Connexions& cnx() { return *GameManager::cnx; }
    static PlayersManager& players() { return *GameManager::playersManager; }
    static Player& me() { return *players().moi; }

    // The least that a login answer says: player 42 of installation 7.
    static Reply loginAnswer(const QString& token) {
        return Reply::json({{"rep0", {{"token", token}, {"code_j", "42"}, {"idapp", "7"}, {"pseudo", "Ada"}}}});
    }

    // Logs in as ada@example.org, with the digest "digest-of-ada"; the token is "token-1".
    void logIn() {
        peer.expect(Login, loginAnswer("token-1"));
        cnx().CnxConnexion("ada@example.org", "digest-of-ada", "0", "identif");
        driver->until([] { return cnx().IsConnexionOk(); });
    }

    // Long enough for a prompt answer to be read.
    void exchange() { driver->wait(0.5); }

    // Collects what the event carries from now on.
    template <class T>
    const QList<T>& record(Event<T>& event) {
        const auto values = std::make_shared<QList<T>>();
        event.add(recording, [values](const T& value) { values->append(value); });
        return *values;
    }

    ScriptedPeer peer;
    Lifetime recording;
};
