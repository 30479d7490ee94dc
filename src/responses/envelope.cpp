/*
 * Finds the payloads in a server answer and passes them to their parsers. The payload of
 * sub-request 11, for example, is kept under "rep11". One that is absent, null or empty is passed
 * over, so a parser runs only on an object or array with something in it.
 */
#include "responses/envelope.h"

#include "model/playlists/playlist_manager.h"

// Null is an ordinary empty payload and is not logged; a bare text or number is logged and then
// refused as well.
bool isOk(const Json& payload) {
    if (!payload.is_structured() && !payload.is_null())
        Log::Error("Cannot get list from object: " + textOf(payload));
    return payload.is_structured() && !payload.empty();
}

void retourConnexionErreur(const Json& error) {
    constexpr int networkError = 9;
    Log::Error(serverTag, "retourConnexionErreur : " + textOf(error));
    theConnection().OnCnxErreurGenerale.raise(networkError);
}

const Json* subRequestPayload(const Json& envelope, int code) {
    const Json* payload = member(envelope, "rep" + std::to_string(code));
    return payload && isOk(*payload) ? payload : nullptr;
}

void parsePayloads(const Json& envelope, std::initializer_list<PayloadParser> parsers) {
    for (const auto& [code, parse] : parsers)
        if (const Json* payload = subRequestPayload(envelope, code))
            parse(*payload);
}

void routeAnswer(const Json& envelope, int code, const Connexions::ReponseReceived& completed,
                 std::initializer_list<PayloadParser> parsers) {
    const int error = subRequestError(envelope, code);
    if (error == 0)
        parsePayloads(envelope, parsers);
    // Raised after the parsers, so that listeners see the new state.
    completed.raise(error);
}

// Also null while there is no playlist manager.
PlaylistPtr findPlaylist(const QString& code) {
    const auto* playlists = PlaylistManager::instance();
    return playlists ? playlists->Item(code) : nullptr;
}

// Absent keys become empty texts, so an entry with gaps still gives a player.
PlayerPtr readOpponent(const Fields& entry) {
    auto player = PlayersManager::Create(entry.textOrEmpty("idfb_adv"));
    player->Code = entry.textOrEmpty("code_adv");
    player->setPseudo(entry.textOrEmpty("nom_adv"));
    player->setPays(entry.textOrEmpty("pays_adv"));
    player->SetAccount(entry.textOrEmpty("avatar_adv"));
    return player;
}
