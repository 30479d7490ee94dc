/*
 * Runs a match as a database row that moves through stages: start creates it, one or two calls to
 * play finish it, or cancel ends it. The drawn questions are stored with it, so both sides answer
 * the same ones. Playing marks the answers and records the turn, the experience and the last match
 * played; the second turn of a duel also updates standings and gold. The lookups share one SELECT
 * and differ in the condition put into it. A Match is a snapshot: later changes reach the row, not
 * the object.
 */
#include "server/game/matches.h"

#include "server/game/refusal.h"

#include <nlohmann/json.hpp>

namespace server {

// These field names are the keys of the JSON stored in the database, so renaming a field makes
// stored questions or answers unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Question, track, works, right)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Answer, choice, milliseconds, score)

namespace {

using nlohmann::json;

// Stages are stored as these numbers, so reordering the enum would change the meaning of existing
// rows.
std::string code(Stage stage) {
    return std::to_string(static_cast<int>(stage));
}

// In these conditions, ?1 is the player and ?2 his rival. Each is looked up by the player's index, or the pair's, with
// the stage: a player may have finished very many matches, and has few open.
const std::string open = "stage IN (" + code(Stage::FirstTurn) + ", " + code(Stage::SecondTurn) + ")";
const std::string openWithPlayer = "((challenger = ?1 AND " + open + ") OR (opponent = ?1 AND " + open + "))";
const std::string openBetweenPair =
    "((challenger = ?1 AND opponent = ?2 AND " + open + ") OR (challenger = ?2 AND opponent = ?1 AND " + open + "))";
// The latest of each side's, found at the end of the pair's index.
const std::string lastFinishedBetween =
    "id IN (SELECT max(id) FROM matches WHERE challenger = ?1 AND opponent = ?2 AND stage = " + code(Stage::Finished) +
    " UNION ALL SELECT max(id) FROM matches WHERE challenger = ?2 AND opponent = ?1 AND stage = " +
    code(Stage::Finished) + ")";
// The row belongs to one side of the pair. When a challenger has played and his opponent has not,
// the challenger's row names the new match and the opponent's still names an earlier one, or is
// absent.
const std::string lastPlayedBetween = "id = (SELECT match FROM last_played WHERE player = ?1 AND rival = ?2)";
// ?2 is how many.
const std::string latestPlayed = "id IN (SELECT match FROM turns WHERE player = ?1 ORDER BY match DESC LIMIT ?2)";
// The outer brackets are needed because dueFrom appends an AND, which would otherwise bind to the
// second half alone.
const std::string awaits = "((stage = " + code(Stage::FirstTurn) +
                           " AND challenger = ?1) OR (stage = " + code(Stage::SecondTurn) + " AND opponent = ?1))";

} // namespace

Matches::Matches(Database& database, const Catalogue& catalogue, Players& players, Standings& standings,
                 TasteShares& tasteShares, std::mt19937& random)
    : _database(database), _catalogue(catalogue), _players(players), _standings(standings), _tasteShares(tasteShares),
      _random(random) {
    // Both statements fill a table only while it is empty, so later starts change nothing. The xp
    // of a turn is a running total for the playlist, hence the maximum and not a sum.
    _database.run("INSERT INTO experience SELECT player, playlist, max(xp) FROM turns JOIN matches ON id = match "
                  "WHERE NOT EXISTS (SELECT 1 FROM experience) GROUP BY player, playlist");
    // The rival is whichever side the player is not: in match 9 of challenger 3 against opponent
    // 5, the turn of 5 gives the row 5, 3, 9.
    _database.run("INSERT INTO last_played SELECT player, iif(challenger = player, opponent, challenger), max(match) "
                  "FROM turns JOIN matches ON id = match WHERE NOT EXISTS (SELECT 1 FROM last_played) GROUP BY 1, 2");
}

// With nobody as the opponent this is a solo match, and the same check allows a player one open
// solo match at a time.
Match Matches::start(PlayerId challenger, PlayerId opponent, const Playlist& playlist) {
    require(!openBetween(challenger, opponent), Error::OngoingMatch);
    _database.run("INSERT INTO matches (challenger, opponent, playlist, category, questions, stage, changed_at) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {challenger, opponent, playlist.code, static_cast<int>(playlist.category),
                   json(drawQuestions(_catalogue, playlist, _random)).dump(), static_cast<int>(Stage::FirstTurn),
                   now()});
    // The row is read back to obtain its id; the check above ensures that it is the one open match
    // of the pair.
    return openBetween(challenger, opponent).value();
}

// The match must be open and freshly read, since its stage decides whose turn is recorded. The
// answers are taken by value because marking changes them.
void Matches::play(const Match& match, std::vector<Answer> answers) {
    require(answers.size() == match.questions.size(), Error::BadParameters);
    const PlayerId player = match.toPlay();
    // Marking must precede the sum and the insert below, as it corrects the scores in place. The
    // house passes the largest int for each, which would overflow the sum.
    const std::int64_t newExperience = experience(player, match.playlist) + markAnswers(match.questions, answers);
    int score = 0;
    for (const Answer& answer : answers)
        score += answer.score;
    _database.run("INSERT INTO turns VALUES (?, ?, ?, ?, ?)",
                  {match.id, player, json(answers).dump(), score, newExperience});
    _database.run("INSERT OR REPLACE INTO experience VALUES (?, ?, ?)", {player, match.playlist, newExperience});
    _database.run("INSERT OR REPLACE INTO last_played VALUES (?, ?, ?)", {player, match.rivalOf(player), match.id});
    refreshProfile(_database, _tasteShares, player);

    // The object still holds the stage from before this turn. A solo match ends here, without
    // standings or gold.
    if (match.stage == Stage::FirstTurn) {
        moveTo(match, match.opponent == nobody ? Stage::Finished : Stage::SecondTurn);
        return;
    }
    // The time stored as the finish is also the one given to the standings, so both place the duel
    // in the same period.
    const Time finished = moveTo(match, Stage::Finished);
    // This is the second turn, so score is the opponent's; the challenger's comes from the turn he
    // recorded earlier.
    const std::int64_t challengerScore = turn(match, match.challenger).value().score;
    const auto category =
        static_cast<Category>(_database.integer("SELECT category FROM matches WHERE id = ?", {match.id}));
    _standings.addDuel(category, finished, {match.challenger, challengerScore}, {match.opponent, score});
    // A win needs a strictly higher score: 420 against 380 pays 15 and 5, while 400 each pays 5
    // and 5.
    _players.addGold(match.challenger, challengerScore > score ? goldForWin : goldOtherwise);
    _players.addGold(match.opponent, score > challengerScore ? goldForWin : goldOtherwise);
}

// The match leaves the open ones, so the pair can start another. A turn already played keeps its
// record and its experience.
void Matches::cancel(const Match& match) {
    moveTo(match, Stage::Cancelled);
}

// The time of change stays as it was, so the wait is still counted from the last move.
void Matches::remind(const Match& match) {
    _database.run("UPDATE matches SET reminded = TRUE WHERE id = ?", {match.id});
}

std::vector<Match> Matches::openFor(PlayerId player) {
    return select(openWithPlayer, {player});
}

std::vector<Match> Matches::dueFrom(PlayerId player, Time until) {
    return select(awaits + " AND changed_at <= ?2", {player, until});
}

// Matches count from the moment this player has taken his turn, even if his rival has yet to play.
std::vector<Match> Matches::playedBy(PlayerId player, int limit) {
    return select(latestPlayed, {player, limit}, limit);
}

std::optional<Match> Matches::openBetween(PlayerId one, PlayerId other) {
    return latestBetween(one, other, openBetweenPair);
}

std::optional<Match> Matches::openWithId(std::int64_t id) {
    const auto found = select("id = ?1 AND " + open, {id}, 1);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// The order of the arguments matters here, unlike in openBetween and lastFinished, whose
// conditions cover both directions.
std::optional<Match> Matches::lastPlayed(PlayerId player, PlayerId rival) {
    return latestBetween(player, rival, lastPlayedBetween);
}

// Cancelled and open matches are passed over, so this can be older than the last one played.
std::optional<Match> Matches::lastFinished(PlayerId player, PlayerId rival) {
    return latestBetween(player, rival, lastFinishedBetween);
}

std::optional<Turn> Matches::turn(const Match& match, PlayerId player) {
    const auto rows =
        _database.run("SELECT answers, score, xp FROM turns WHERE match = ? AND player = ?", {match.id, player});
    if (rows.empty())
        return std::nullopt;
    return Turn{json::parse(rows[0].text(0)).get<std::vector<Answer>>(), rows[0].integer(1), rows[0].integer(2)};
}

std::int64_t Matches::experience(PlayerId player, const std::string& playlist) {
    return _database.integer("SELECT xp FROM experience WHERE player = ? AND playlist = ?", {player, playlist});
}

std::vector<Match> Matches::select(const std::string& condition, Database::Values values, int limit) {
    // SQLite numbers a plain ? one above the highest so far, so the limit must come last and the
    // values must match the condition's parameters exactly. After ?1 and ?2 it is ?3. A negative
    // limit means no limit.
    values.emplace_back(limit);
    std::vector<Match> matches;
    for (const Row& row : _database.run("SELECT id, challenger, opponent, playlist, questions, stage, changed_at, "
                                        "reminded FROM matches WHERE " +
                                            condition + " ORDER BY id DESC LIMIT ?",
                                        values))
        matches.push_back({.id = row.integer(0),
                           .challenger = row.integer(1),
                           .opponent = row.integer(2),
                           .playlist = row.text(3),
                           .questions = json::parse(row.text(4)).get<std::vector<Question>>(),
                           .stage = static_cast<Stage>(row.integer(5)),
                           .changedAt = row.integer(6),
                           .reminded = row.integer(7) != 0});
    return matches;
}

std::optional<Match> Matches::latestBetween(PlayerId player, PlayerId rival, const std::string& condition) {
    const auto found = select(condition, {player, rival}, 1);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// Each move restarts the waiting time that dueFrom measures. The stage is written unchecked, so
// callers must pass a match that is still open.
Time Matches::moveTo(const Match& match, Stage stage) {
    const Time at = now();
    _database.run("UPDATE matches SET stage = ?, changed_at = ? WHERE id = ?", {static_cast<int>(stage), at, match.id});
    return at;
}

} // namespace server
