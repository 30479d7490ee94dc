#pragma once

#include "server/game/game.h"

namespace server {

// The form that the game posts, and the host that it addressed.
struct Post {
    std::string batch;
    std::string counter;
    std::string token;
    std::string installation; // as the form gave it: before its first login the game makes one up for each run
    std::string host;
};

// Runs the batch and returns the response envelope as JSON text. A post that comes again gets the same answer and
// changes nothing.
std::string answerPost(Game& game, const Post& post);

} // namespace server
