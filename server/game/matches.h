#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"
#include "server/game/quiz.h"
#include "server/game/standings.h"
#include "server/game/tastes.h"

namespace server {

enum class Stage { FirstTurn, SecondTurn, Finished, Cancelled };

struct Match {
    std::int64_t id;
    PlayerId challenger;
    PlayerId opponent;
    std::string playlist;
    std::vector<Question> questions;
    Stage stage;
    Time changedAt;
    bool reminded;

    PlayerId rivalOf(PlayerId player) const { return player == challenger ? opponent : challenger; }

    // Of an open match.
    PlayerId toPlay() const { return stage == Stage::FirstTurn ? challenger : opponent; }
};

struct Turn {
    std::vector<Answer> answers;
    std::int64_t score;
    std::int64_t experience;
};

// Duels and solo matches, from the challenge to the payout. Two players have at most one open match together.
class Matches {
public:
    static constexpr int goldForWin = 15;
    static constexpr int goldOtherwise = 5;

    // Fills in what an earlier version did not keep.
    Matches(Database& database, const Catalogue& catalogue, Players& players, Standings& standings,
            TasteShares& tasteShares, std::mt19937& random);

    Match start(PlayerId challenger, PlayerId opponent, const Playlist& playlist);

    // Records the turn of whoever is to play; the second turn of a duel pays both players.
    void play(const Match& match, std::vector<Answer> answers);
    void cancel(const Match& match);
    void remind(const Match& match);

    // Lists are newest first.
    std::vector<Match> openFor(PlayerId player);
    // The open matches in which it has been that player's turn since that time, or before.
    std::vector<Match> dueFrom(PlayerId player, Time until);
    std::vector<Match> playedBy(PlayerId player, int limit);
    std::optional<Match> openBetween(PlayerId one, PlayerId other);
    std::optional<Match> openWithId(std::int64_t id);
    std::optional<Match> lastPlayed(PlayerId player, PlayerId rival);
    std::optional<Match> lastFinished(PlayerId player, PlayerId rival);

    std::optional<Turn> turn(const Match& match, PlayerId player);
    std::int64_t experience(PlayerId player, const std::string& playlist);

private:
    std::vector<Match> select(const std::string& condition, Database::Values values, int limit = -1);
    std::optional<Match> latestBetween(PlayerId player, PlayerId rival, const std::string& condition);
    Time moveTo(const Match& match, Stage stage); // when

    Database& _database;
    const Catalogue& _catalogue;
    Players& _players;
    Standings& _standings;
    TasteShares& _tasteShares;
    std::mt19937& _random;
};

} // namespace server
