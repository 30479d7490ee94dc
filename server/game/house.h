#pragma once

#include "server/game/matches.h"

namespace server {

struct Game;

// The players that the server plays itself, so that someone alone has a game.
// They need no thread: nobody can see what they did except through a post, so they catch up just before each one.
class House {
public:
    // Enrols the house players in a new database.
    House(Game& game, std::chrono::milliseconds delay);

    // Plays the turns and answers the messages that have waited for the delay, and keeps the rankings filled.
    void catchUp();

    // Leaves a challenge in a new player's lobby.
    void welcome(PlayerId newcomer);

    // One with whom that player can start a match, if any is left.
    std::optional<Player> randomOpponentFor(PlayerId player);

private:
    struct Member {
        Player player;
        double accuracy;
    };

    void play(const Member& member, const Match& match);
    void challenge(const Member& member, PlayerId opponent, const Playlist& playlist);
    void answerMessages(const Member& member, PlayerId sender);
    void playExhibition(Category category);
    const Playlist& randomPlaylist(std::optional<Category> category = std::nullopt);

    Game& _game;
    std::chrono::milliseconds _delay;
    std::vector<Member> _members;
    std::mt19937& _random;
};

} // namespace server
