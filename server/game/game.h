#pragma once

#include "server/game/house.h"
#include "server/game/matches.h"
#include "server/game/messenger.h"
#include "server/game/standings.h"
#include "server/game/tastes.h"
#include "server/options.h"
#include "server/store/applied_posts.h"
#include "server/store/checkpoints.h"
#include "server/store/replies.h"
#include "server/store/secrets.h"

#include <mutex>

namespace server {

// The whole state of the server. Requests arrive on several threads: hold `mutex` to use anything but the catalogue.
struct Game {
    explicit Game(const Options& options)
        : random(options.seed), catalogue(options.catalogue), database(options.dataDir / "leitmotif.sqlite"),
          checkpoints(database, options.dataDir / "leitmotif.sqlite", 4 << 20),
          lookups(options.dataDir / "leitmotif.sqlite"), key(serverKey(options.dataDir / "server.key")),
          calendar(options.periodLength, clock), house(*this, options.houseDelay),
          replies(options.dataDir / "replies.sqlite"), faultPoint(options.faultPoint) {}

    // The token that the Facebook stand-in gives for a user, and that a login by his Facebook id must carry. The id is
    // public, so the token is keyed.
    std::string businessToken(const std::string& facebookId) const {
        return keyedFingerprint(key, "token_for_business\n" + facebookId);
    }

    std::mutex mutex;
    // For questions and house players; secrets have a generator of their own.
    std::mt19937 random;
    const Catalogue catalogue;
    Database database;
    Checkpoints checkpoints;
    // A connection of its own, for the few reads that need no `mutex`, such as the Graph stand-in's: hold
    // `lookupMutex` instead. It sees what the game has committed.
    std::mutex lookupMutex;
    Database lookups;
    const std::string key;
    Clock clock;
    Calendar calendar;
    Players players{database};
    Standings standings{database, calendar};
    TasteShares tasteShares{database, catalogue};
    Matches matches{database, catalogue, players, standings, tasteShares, random};
    Tastes tastes{database, catalogue, tasteShares};
    Messenger messenger{database};
    House house;
    AppliedPosts appliedPosts{database};
    // Needs no `mutex`: it has a lock of its own.
    Replies replies;
    const FaultPoint faultPoint;
};

} // namespace server
