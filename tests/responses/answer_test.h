#pragma once

#include "model/messenger/mess_manager.h"
#include "model/playlists/playlist_manager.h"
#include "platform/scene/objects.h"
#include "responses/envelope.h"
#include "support/game_test.h"

// The game with player "7" known, the messenger on and one playlist, "P1". Answers go straight to their routers.
class AnswerTest : public GameTest {
protected:
    using Router = void (*)(const Json&);
    using Codes = QList<int>;

    void SetUp() override {
        boot();
        localPlayer().Code = "7";
        addComponent<MessManager>(createKeptObject("Messenger"));
        PlaylistManager::instance()->Add(std::make_shared<Playlist>("P1", "Westerns"), 0, false);
    }

    // The codes that the event carried while the answer was read.
    static Codes route(Router router, Connexions::ReponseReceived& event, const Json& envelope) {
        Codes codes;
        const Lifetime listening;
        event.add(listening, [&](int code) { codes << code; });
        router(envelope);
        return codes;
    }

    static Json json(const char* text) { return Json::parse(text); }

    static QStringList codesOf(const PlayerList& players) {
        QStringList codes;
        for (const PlayerPtr& player : players)
            codes << player->Code;
        return codes;
    }
};
