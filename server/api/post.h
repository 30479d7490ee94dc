#pragma once

#include "server/game/game.h"

#include <chrono>

namespace server {

// The form that the game posts, and the host that it addressed.
struct Post {
    std::string batch;
    std::string counter;
    std::string token;
    std::string installation; // as the form gave it: before its first login the game makes one up for each run
    std::string host;
};

// The response envelope as JSON text, and how long the post held the game's lock, which every other post waits for.
struct PostAnswer {
    std::string text;
    std::chrono::microseconds locked;
};

// Runs the batch. A post that comes again changes nothing: it gets the same answer, or, once that is no longer kept,
// the global error 3.
PostAnswer answerPost(Game& game, const Post& post);

} // namespace server
