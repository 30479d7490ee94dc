#pragma once

#include "server/store/database.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace server {

// Answers kept for a post that comes again, each sealed under the key of its post, for its owner (the player whom it
// left logged in, so that one player's posts can only make room among his own) and until a time. They are in a file of
// their own and written by a thread of their own, so that keeping one neither holds the game's lock nor keeps its post
// waiting, and a look-up never waits for a write.
//
// A post is sent again only when its answer did not come in time, a few seconds after it was first sent, and the game
// may have a few posts under way at once: an owner keeps his latest answers only, within a size, and all owners
// together within another, the oldest going first. What a post gets again is thus its own answer, or, once that is
// gone, what it gets when the record that it ran (see AppliedPosts) says so.
class Replies {
public:
    struct Bounds {
        std::int64_t answersPerOwner;
        std::int64_t bytesPerOwner;
        std::int64_t bytesInAll;
        // Answers waiting to be written; a larger one that finds them over this is not kept. A small one always is.
        std::int64_t bytesWaiting;
    };

    // Of the sealed text, which is twice the answer's size: the largest answer, 1 MiB, fits twice for its owner.
    static constexpr Bounds bounds{
        .answersPerOwner = 16, .bytesPerOwner = 4 << 20, .bytesInAll = 32 << 20, .bytesWaiting = 8 << 20};
    // Far more than the game's answers but its longest conversations and its logins with a full lobby.
    static constexpr std::int64_t smallAnswer = 128 << 10;

    explicit Replies(const std::filesystem::path& file, Bounds bounds = Replies::bounds);
    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;
    ~Replies();

    // A post being answered. While it is, and until its answer is written, the same post waits for it rather than
    // being run a second time, and then finds what it kept.
    class Claim {
    public:
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim();

        // What was kept for the same post, if anything is left of it.
        const std::optional<std::string>& kept() const { return _kept; }
        // Hands the answer to the writer, which ends the claim once it is written.
        void keep(const std::string& owner, std::string sealed, std::int64_t now, std::int64_t until);

    private:
        friend class Replies;
        Claim(Replies& replies, std::string key, std::int64_t now);

        Replies& _replies;
        const std::string _key;
        std::optional<std::string> _kept;
        bool _handedOver = false;
    };

    Claim claim(const std::string& key, std::int64_t now) { return Claim(*this, key, now); }

    // What all the kept answers take, once those handed over are written.
    std::int64_t bytes();

private:
    struct Waiting {
        std::string key;
        std::string owner;
        std::string sealed;
        std::int64_t now;
        std::int64_t until;
    };

    void release(const std::string& key);
    void write(const std::stop_token& stop);
    void store(const std::deque<Waiting>& answers);
    void copyJournal();
    // Deletes with a statement that returns the size of each row that it deletes; gives how many.
    std::int64_t forget(const std::string& sql, const Database::Values& values = {});
    void forgetBeyondBounds(const std::string& owner);

    const Bounds _bounds;
    // Hold `_claimsMutex` for the claims and the answers waiting to be written.
    std::mutex _claimsMutex;
    std::condition_variable_any _changed;
    std::set<std::string> _claimed;
    std::deque<Waiting> _waiting;
    std::int64_t _bytesWaiting = 0;
    std::size_t _beingWritten = 0;
    // For look-ups; hold `_readerMutex`.
    std::mutex _readerMutex;
    Database _reader;
    // The writer's alone, but for the total, which `_claimsMutex` guards too.
    Database _database;
    std::int64_t _bytes = 0;
    std::jthread _writer; // last, so that it ends first
};

} // namespace server
