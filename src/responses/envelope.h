#pragma once

#include "core/app/game_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/sub_requests.h"
#include "responses/fields.h"
#include "responses/routers.h"

// What all routers share.

inline Connexions& theConnection() {
    return *GameManager::cnx;
}
inline PlayersManager& thePlayers() {
    return *GameManager::playersManager;
}
inline Player& localPlayer() {
    return *thePlayers().moi;
}

// The payload of a sub-request; null when it is absent or empty.
const Json* subRequestPayload(const Json& envelope, int code);

struct PayloadParser {
    int code;
    void (*parse)(const Json& payload);
};

// Hands each payload that is there to its parser, in the order given.
void parsePayloads(const Json& envelope, std::initializer_list<PayloadParser> parsers);

// The standard router: raises the error of the main sub-request, or else parses the payloads and raises 0.
void routeAnswer(const Json& envelope, int code, const Connexions::ReponseReceived& completed,
                 std::initializer_list<PayloadParser> parsers = {});

// Null when no playlist has that code.
PlaylistPtr findPlaylist(const QString& code);
// The player whom an entry describes under "idfb_adv", "code_adv", "pays_adv", "nom_adv" and "avatar_adv".
PlayerPtr readOpponent(const Fields& entry);
