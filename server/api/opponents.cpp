#include "server/api/handlers.h"
#include "server/api/records.h"

#include <algorithm>
#include <set>

namespace server::requests {
namespace {

constexpr std::size_t mostAffinityPlayers = 15;

std::vector<double> interests(Game& game, PlayerId player) {
    return sharesOf(game.catalogue, game.tastes.profileOf(player));
}

// Whom the player cannot challenge now: himself, those with whom he has a match open, and those in a block of matches
// with him.
std::set<PlayerId> unavailableTo(Game& game, PlayerId player) {
    std::set<PlayerId> unavailable{player};
    for (const Match& match : game.matches.openFor(player))
        unavailable.insert(match.rivalOf(player));
    for (const PlayerId other : game.messenger.blockedWith(player, Block::Matches))
        unavailable.insert(other);
    return unavailable;
}

} // namespace

// Only players who can be challenged now are offered, the closest first, and of those as close the senior first.
Json affinityPlayers(Call& call, const Parameters&) {
    Game& game = call.game;
    const std::set<PlayerId> unavailable = unavailableTo(game, call.me.id);
    const auto enough = static_cast<std::int64_t>(mostAffinityPlayers + unavailable.size());
    std::vector<PlayerId> closest;
    for (const PlayerId id : game.tastes.closestTo(game.tastes.profileOf(call.me.id), enough))
        if (closest.size() < mostAffinityPlayers && !unavailable.contains(id))
            closest.push_back(id);
    return {
        {"seuil", "1"}, {"tab_joueurs", playerList(call, closest)}, {"solde", digits(game.players.gold(call.me.id))}};
}

Json affinity(Call& call, const Parameters& in) {
    Game& game = call.game;
    const Player other = call.otherPlayer(in.text("code_joueur"));
    Json payload = playerRecord(call, other);
    payload["cp_total"] = digits(compatibility(interests(game, call.me.id), interests(game, other.id)));
    for (const Playlist& playlist : game.catalogue.playlists())
        payload["tab_pl"].push_back(
            {{"id_playlist", playlist.code}, {"exp_adv", digits(game.matches.experience(other.id, playlist.code))}});
    return payload;
}

Json recentOpponents(Call& call, const Parameters&) {
    return {{"tab_joueurs", playerList(call, call.game.standings.lastRivals(call.me.id))}};
}

// Whichever player is asked for, the answer is about the caller: whom others play is their business.
Json opponentsOf(Call& call, const Parameters&) {
    Json list = Json::array();
    for (const PlayerId id : call.game.standings.lastRivals(call.me.id)) {
        const Player rival = call.game.players.get(id);
        list.push_back({{"code_joueur", rival.code},
                        {"idfb", rival.facebookId},
                        {"pseudo", nameSeenIn(rival, call.me.language)},
                        {"pays", rival.country},
                        {"avatar", rival.avatar}});
    }
    return {{"tab_adv", list}};
}

// Of the listed players that exist: their details, messenger state and the scores of the last duel with them.
Json opponentNews(Call& call, const Parameters& in) {
    Matches& matches = call.game.matches;
    Json list = Json::array();
    for (const char* key : {"lst_idfb", "lst_code"}) {
        for (const std::string& name : in.list(key)) {
            const auto other = call.game.players.named(name);
            if (!other)
                continue;
            const auto last = matches.lastFinished(call.me.id, other->id);
            Json& record = list.emplace_back(playerRecord(call, *other));
            record["score_moi"] = digits(last ? matches.turn(*last, call.me.id).value().score : 0);
            record["score_adv"] = digits(last ? matches.turn(*last, other->id).value().score : 0);
        }
    }
    return {{"tab_joueurs", list}};
}

} // namespace server::requests
