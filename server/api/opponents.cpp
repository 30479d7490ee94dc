#include "server/api/handlers.h"
#include "server/api/records.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace server::requests {
namespace {

constexpr std::size_t mostAffinityPlayers = 15;

// How much a player cares for each playlist. Never zero, so that a newcomer resembles everybody somewhat.
std::vector<double> interests(Game& game, PlayerId player) {
    std::vector<double> weights;
    for (const Playlist& playlist : game.catalogue.playlists())
        weights.push_back(1 + std::sqrt(game.matches.experience(player, playlist.code)) +
                          (game.tastes.isFavourite(player, playlist.code) ? 4 : 0));
    return weights;
}

// The share of their interests that two players have in common, in whole percent: the game would read a decimal
// point according to the player's country.
std::int64_t compatibility(const std::vector<double>& mine, const std::vector<double>& theirs) {
    const double myTotal = std::reduce(mine.begin(), mine.end());
    const double theirTotal = std::reduce(theirs.begin(), theirs.end());
    double shared = 0;
    for (std::size_t i = 0; i < mine.size(); ++i)
        shared += std::min(mine[i] / myTotal, theirs[i] / theirTotal);
    return std::lround(100 * shared);
}

} // namespace

// Only players who can be challenged now are offered, the closest first.
Json affinityPlayers(Call& call, const Parameters&) {
    Game& game = call.game;
    const auto mine = interests(game, call.me.id);
    std::multimap<std::int64_t, PlayerId, std::greater<>> candidates;
    for (const Player& other : game.players.all())
        if (other.id != call.me.id && !game.matches.openBetween(call.me.id, other.id) &&
            !game.messenger.eitherBlocks(call.me.id, other.id, Block::Matches))
            candidates.emplace(compatibility(mine, interests(game, other.id)), other.id);

    std::vector<PlayerId> closest;
    for (const auto& [percent, id] : candidates)
        if (closest.size() < mostAffinityPlayers)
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
