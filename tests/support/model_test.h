#pragma once

#include "model/match/pre_defi.h"
#include "support/online_test.h"

#include <QBuffer>

// The booted game, in which I am player 42, and the records that tests of the model keep needing.
class ModelTest : public OnlineTest {
protected:
    void SetUp() override {
        options.debug = true;
        boot();
        me().Code = "42";
    }

    static PlayerPtr opponent(const QString& code, const QString& pseudo = "Bob") {
        PlayerPtr player = PlayersManager::Create();
        player->Code = code;
        player->setPseudo(pseudo);
        return player;
    }

    static PreDefiPtr lobbyEntry(const PlayerPtr& player) {
        auto entry = std::make_shared<PreDefi>(QString(), false);
        entry->Adversaire = player;
        return entry;
    }

    // A square picture, told from others by its side.
    static Reply picture(int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    // Taps "firstButton", "secondButton" or "closeButton", and waits for what follows.
    void answerPopup(const QString& button) {
        driver->wait(1);
        driver->tap(button);
        driver->wait(2);
    }

    // The parameters of one sub-request in the last post of that name.
    Json sent(const QString& post, const std::string& code) const { return peer.last(post).batch().at(code); }
};
