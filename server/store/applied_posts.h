#pragma once

#include "server/store/database.h"

namespace server {

// The posts that ran, each by the key of its kept answer, for its owner and until a time. A post sent again that finds
// its record here is not run again, whether its answer is still kept or not. A record is added in the transaction of
// the post's own changes, so that both are committed or neither is; what the game's file has handed to the system
// outlives the server.
//
// A post is sent again a few seconds after it was first sent, or not at all: an owner keeps the records of his latest
// posts only, and all owners together a number that the most posts that the game's lock lets through take well over
// a minute to reach, the oldest going first. Each record added forgets a few past their time, so that forgetting them
// costs each post the same small amount however many there are.
class AppliedPosts {
public:
    struct Bounds {
        std::int64_t perOwner;
        std::int64_t inAll;
    };
    static constexpr Bounds bounds{.perOwner = 256, .inAll = 500'000};

    explicit AppliedPosts(Database& database, Bounds bounds = AppliedPosts::bounds)
        : _database(database), _bounds(bounds) {}

    bool contains(const std::string& key, std::int64_t now);
    // In the caller's transaction.
    void add(const std::string& key, std::int64_t owner, std::int64_t now, std::int64_t until);

private:
    Database& _database;
    const Bounds _bounds;
};

} // namespace server
