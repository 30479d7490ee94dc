/*
 * Answers with the last match between the caller and one rival, seen from the caller's side. The
 * payload starts as the rival's player record, gains the match's own fields, then one track record
 * for each question. The two turns are written over those questions last, under keys ending in
 * _moi and _adv, so the questions must be there first.
 */
#include "server/api/handlers.h"
#include "server/api/records.h"

namespace server::requests {
namespace {

// Writes one side of the result under the keys that end in `side`; a turn not yet played gives empty texts.
void addSide(Json& payload, const std::string& side, const std::optional<Turn>& turn) {
    payload["score" + side] = turn ? digits(turn->score) : "";
    for (std::size_t i = 0; Json & question : payload["tab_questions"]) {
        // Answers pair with questions by position; at() throws if a turn holds fewer answers than
        // the match has questions.
        const Answer* answer = turn ? &turn->answers.at(i++) : nullptr;
        question["rep" + side] = answer ? digits(answer->choice) : "";
        question["temps" + side] = answer ? digits(answer->milliseconds) : "";
        question["score" + side] = answer ? digits(answer->score) : "";
    }
}

Json resultPayload(Call& call, const Match& match) {
    Game& game = call.game;
    const PlayerId me = call.me.id;
    const PlayerId rival = match.rivalOf(me);
    const bool finished = match.stage == Stage::Finished;
    // A match is past once it finished before the current period began.
    const bool past = finished && match.changedAt < game.calendar.current().start;
    // A finished match shows the wins of the period in which it ended, so an old result keeps the
    // score of its own time. An unfinished one uses the period of today.
    const Period period = game.calendar.periodAt(finished ? match.changedAt : now());
    const auto mine = game.matches.turn(match, me);
    const auto theirs = game.matches.turn(match, rival);

    Json payload = playerRecord(call, game.players.get(rival));
    payload.update({{"id_defi", digits(match.id)},
                    {"id_playlist", match.playlist},
                    {"termine", flag(finished)},
                    {"passe", flag(past)},
                    {"score_periode_moi", digits(game.standings.winsAgainst(me, rival, period))},
                    {"score_periode_adv", digits(game.standings.winsAgainst(rival, me, period))},
                    {"exp", mine ? digits(mine->experience) : ""},
                    {"exp_adv", theirs ? digits(theirs->experience) : ""}});
    for (const Question& question : match.questions) {
        Json record = trackRecord(call, call.track(question.track));
        record["bonne_reponse"] = digits(question.right);
        // The first push_back() turns the missing entry into an array. Each question adds its
        // whole list of links as one element, in question order.
        payload["tab_liens"].push_back(record["tab_liens"]);
        payload["tab_questions"].push_back(record);
    }
    addSide(payload, "_moi", mine);
    addSide(payload, "_adv", theirs);
    return payload;
}

// The second player saw the outcome as he played. The challenger is shown it until he plays that rival again.
bool awaitsViewing(const Match& match, PlayerId player) {
    return match.stage == Stage::Finished && match.challenger == player && match.opponent != nobody;
}

} // namespace

Json matchResult(Call& call, const Parameters& in) {
    // The player code comes first; the Facebook id is read when no code was sent.
    const PlayerId rival = call.rival(in.text("code_adv").empty() ? in.text("idfb") : in.text("code_adv"));
    const auto match = call.game.matches.lastPlayed(call.me.id, rival);
    // With "prec" a match is given just to a challenger whose finished result awaits him. Without
    // it, the last match is given at any stage.
    if (!match || (in.text("chronologie") == "prec" && !awaitsViewing(*match, call.me.id)))
        return noPayload();
    return resultPayload(call, *match);
}

} // namespace server::requests
