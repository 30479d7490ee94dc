/*
 * Deals matches, hands a waiting player his turn and records the answers that he sends back.
 * `newChallenge` and `replyToChallenge` both end in `challengePayload`, which carries the
 * questions and, once the rival has played, his answers. `replyToChallenge` and `sendAnswers` both
 * go through `awaitingMe`, so neither goes on unless the match is still open between these two
 * players and it is the caller's turn.
 */
#include "server/api/handlers.h"
#include "server/api/records.h"

namespace server::requests {
namespace {

constexpr std::size_t mostOpenMatches = 30;
constexpr int replacesBrokenMatch = 10; // a value of `type_crea`

const Localized filmPrompt{"Which film is this music from?", "De quel film vient cette musique ?"};
const Localized seriesPrompt{"Which series is this music from?", "De quelle série vient cette musique ?"};

Json questionRecord(Call& call, const Question& question) {
    const Track& track = call.track(question.track);
    Json record = trackRecord(call, track);
    record["libq"] = call.say(track.work->category == Category::Film ? filmPrompt : seriesPrompt);
    // Titles are numbered from 0 in the order of `question.works`: `lib_rep0`, `lib_rep1` and so
    // on.
    for (int i = 0; const std::string& id : question.works) {
        const Work* work = call.game.catalogue.work(id);
        require(work != nullptr, Error::UnknownTrack);
        record["lib_rep" + digits(i++)] = call.say(work->title);
    }
    return record;
}

Json experiences(Call& call, const Match& match) {
    Matches& matches = call.game.matches;
    return {{"exp", digits(matches.experience(call.me.id, match.playlist))},
            {"exp_adv", digits(matches.experience(match.rivalOf(call.me.id), match.playlist))}};
}

// All that the game needs to play a turn, the right answers included: it does the scoring.
Json challengePayload(Call& call, const Match& match) {
    // Everything about the opponent is read through `rivalOf`, so the same payload serves the
    // challenger and the player who replies.
    const PlayerId rival = match.rivalOf(call.me.id);
    Json payload = playerRecord(call, call.game.players.get(rival));
    payload.update(experiences(call, match));
    // `tab_reponses_adv` starts as an empty array, so that the game finds a list there even when
    // the rival has not played.
    payload.update({{"id_defi", digits(match.id)},
                    {"id_playlist", match.playlist},
                    {"solde", digits(call.game.players.gold(call.me.id))},
                    {"video", "0"},
                    {"tab_reponses_adv", Json::array()}});
    for (const Question& question : match.questions) {
        // Both lists grow in step: the right choice at index i belongs to the question at index i.
        payload["tab_questions"].push_back(questionRecord(call, question));
        payload["tab_reponses"].push_back(digits(question.right));
    }
    if (const auto turn = call.game.matches.turn(match, rival))
        for (const Answer& answer : turn->answers)
            payload["tab_reponses_adv"].push_back({{"rep", digits(answer.choice)},
                                                   {"temps", digits(answer.milliseconds)},
                                                   {"score", digits(answer.score)}});
    return payload;
}

// An empty code asks for a drawn house player, while "0" goes through `rival()` and gives
// `nobody`, a solo match.
PlayerId chosenOpponent(Call& call, const std::string& code) {
    if (!code.empty())
        return call.rival(code);
    const auto drawn = call.game.house.randomOpponentFor(call.me.id);
    require(drawn.has_value(), Error::NoPlayerAvailable);
    return drawn.value().id;
}

// Another session of the same player may have replaced the match since this one was dealt it: a turn that names its
// match lands there or nowhere, never on questions that its player did not hear.
Match awaitingMe(Call& call, const Parameters& in) {
    Matches& matches = call.game.matches;
    const PlayerId rival = call.rival(in.text("code_adv"));
    const auto match =
        in.has("id_defi") ? matches.openWithId(in.integer("id_defi")) : matches.openBetween(call.me.id, rival);
    // An id can name a match between two other players, so both directions must agree. If X plays
    // Y, a third player who names X as his rival is refused, because X's rival is Y and not him.
    require(match && match->rivalOf(call.me.id) == rival && match->rivalOf(rival) == call.me.id, Error::CancelledMatch);
    require(match->toPlay() == call.me.id, Error::NotYourTurn);
    return match.value();
}

Answer readAnswer(const Parameters& in) {
    const Answer answer{in.integer("id_reponse"), in.integer("chrono"), in.integer("score")};
    // A choice from 0 to `titlesPerQuestion` - 1 needs a time that is not negative. A choice of
    // -1, no title chosen, passes whatever its time.
    const bool chose = answer.choice >= 0 && answer.choice < titlesPerQuestion && answer.milliseconds >= 0;
    require(chose || answer.choice == -1, Error::BadParameters);
    return answer;
}

} // namespace

Json newChallenge(Call& call, const Parameters& in) {
    Matches& matches = call.game.matches;
    const Playlist& playlist = call.playlist(in.text("id_playlist"));
    const PlayerId opponent = chosenOpponent(call, in.text("code_adv"));
    // Checked before anything is cancelled, so that a blocked challenge leaves the match already
    // open as it was.
    require(!call.game.messenger.eitherBlocks(call.me.id, opponent, Block::Matches), Error::Blocked);
    if (const auto open = matches.openBetween(call.me.id, opponent)) {
        // The rival has not been shown a challenge that its challenger has yet to play, so it can
        // be replaced without taking anything from him. Any other open match is cancelled only
        // when the game says that it is broken.
        const bool myUnplayedChallenge = open->stage == Stage::FirstTurn && open->challenger == call.me.id;
        if (myUnplayedChallenge || in.integer("type_crea") == replacesBrokenMatch)
            matches.cancel(*open);
    }
    // Counted after the cancellation, so that a player with 30 open matches can still replace one:
    // 29 remain, and the new one makes 30 again.
    require(matches.openFor(call.me.id).size() < mostOpenMatches, Error::TooManyMatches);
    return challengePayload(call, matches.start(call.me.id, opponent, playlist));
}

Json replyToChallenge(Call& call, const Parameters& in) {
    return challengePayload(call, awaitingMe(call, in));
}

Json sendAnswers(Call& call, const Parameters& in) {
    Matches& matches = call.game.matches;
    const Match match = awaitingMe(call, in);
    std::vector<Answer> answers;
    // Every row is read before `play` is called, so one bad answer refuses the whole turn and
    // nothing of it is recorded.
    for (const Parameters& row : in.table("tab_reponses"))
        answers.push_back(readAnswer(row));
    matches.play(match, answers);

    // Read after `play`, as are the experience and the player's own score below: his turn has to
    // be recorded before `value()` can find it.
    const auto theirs = matches.turn(match, match.rivalOf(call.me.id));
    Json payload = experiences(call, match);
    payload["score_moi"] = digits(matches.turn(match, call.me.id).value().score);
    // A rival who has not played counts as 0 here, whereas the lobby sends -1 for him.
    payload["score_adv"] = digits(theirs ? theirs->score : 0);
    // `jaime` and `tab_liens` follow the order of the questions, one item for each.
    for (const Question& question : match.questions) {
        payload["jaime"].push_back(flag(call.game.tastes.likes(call.me.id, question.track)));
        payload["tab_liens"].push_back(storeLinks(call, call.track(question.track)));
    }
    return payload;
}

} // namespace server::requests
