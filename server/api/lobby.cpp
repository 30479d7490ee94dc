/*
 * Shows a player his open matches according to whose turn it is, counts those that wait for him,
 * and reminds or cancels on request. `lobby` and `waitingCount` both sort what `openFor` returns
 * by `toPlay`, while `challengeAction` finds its match by the rival's code. All of them work on
 * the matches as stored, and keep no state here.
 */
#include "server/api/handlers.h"
#include "server/api/records.h"

#include <algorithm>

namespace server::requests {
namespace {

// One hour in milliseconds: 60 * 60 * 1000 = 3,600,000.
constexpr Time patience = 60 * 60 * 1000;

enum Action { Remind = 1, Cancel = 2, ReportExcerpt = 3 };

// "2" once reminded, however long ago; otherwise "1" when the match has not changed for
// `patience`, and "0" before that.
std::string reminderState(const Match& match) {
    if (match.reminded)
        return "2";
    return now() - match.changedAt >= patience ? "1" : "0";
}

Json entry(Call& call, const Match& match) {
    const PlayerId rival = match.rivalOf(call.me.id);
    const auto scoreOf = [&](PlayerId player) {
        const auto turn = call.game.matches.turn(match, player);
        // -1 tells a turn not yet played from one that scored 0.
        return digits(turn ? turn->score : -1);
    };
    Json record = playerRecord(call, call.game.players.get(rival));
    record.update({{"id_playlist", match.playlist},
                   {"score_moi", scoreOf(call.me.id)},
                   {"score_adv", scoreOf(rival)},
                   {"etat", reminderState(match)},
                   {"firstname", ""},
                   {"lastname", ""}});
    return record;
}

} // namespace

// A challenge reaches its opponent's lobby only once the challenger has played.
Json lobby(Call& call, const Parameters&) {
    Json myTurn = Json::array();
    Json theirTurn = Json::array();
    for (const Match& match : call.game.matches.openFor(call.me.id)) {
        if (match.toPlay() == call.me.id)
            myTurn.push_back(entry(call, match));
        else if (match.stage == Stage::SecondTurn)
            theirTurn.push_back(entry(call, match));
    }
    return {{"msg_non_lus", digits(call.game.messenger.unreadTotal(call.me.id))},
            {"tab_mon_tour", myTurn},
            {"tab_adv_tour", theirTurn}};
}

Json waitingCount(Call& call, const Parameters&) {
    // Solo matches are left out, though `lobby` lists them, so this count can be lower than the
    // length of `tab_mon_tour`.
    const auto awaitsMe = [&](const Match& match) { return match.toPlay() == call.me.id && match.opponent != nobody; };
    return {{"nb_defis", digits(std::ranges::count_if(call.game.matches.openFor(call.me.id), awaitsMe))}};
}

Json challengeAction(Call& call, const Parameters& in) {
    const int action = in.integer("action");
    // Relies on the actions being consecutive, with `ReportExcerpt` last. An absent action reads
    // as 0 and is refused.
    require(action >= Remind && action <= ReportExcerpt, Error::BadParameters);
    const auto match = call.game.matches.openBetween(call.me.id, call.rival(in.text("code_adv")));
    require(match.has_value(), Error::CancelledMatch);
    if (action == Remind) {
        // Only the player who is waiting can remind the other.
        require(match->toPlay() != call.me.id, Error::BadParameters);
        call.game.matches.remind(*match);
    } else {
        // A match with an excerpt that cannot be played is void, whether or not the game asks for another.
        call.game.matches.cancel(*match);
    }
    return noPayload();
}

} // namespace server::requests
