#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"

#include <map>
#include <optional>

namespace server {

struct Message {
    std::int64_t id;
    PlayerId sender;
    std::string text;
    Time at;
    bool unread;
};

// Each level includes the one before it.
enum class Block { None, Messages, Matches };

// Conversations between two players, and who has blocked whom.
class Messenger {
public:
    explicit Messenger(Database& database) : _database(database) {}

    void send(const Player& sender, const Player& recipient, const std::string& text);

    // The reader's copy of the conversation, oldest first: its latest `latest` messages, or all of them when that is
    // negative. Whatever the partner wrote counts as read from then on.
    std::vector<Message> read(PlayerId reader, PlayerId partner, std::int64_t latest = -1);
    void markRead(PlayerId reader, PlayerId partner);
    // The same as read, but read of nothing, up to the message of that id.
    std::vector<Message> copy(PlayerId reader, PlayerId partner, std::int64_t latest, std::int64_t upTo);
    // The id of the latest message of the reader's copy, or 0.
    std::int64_t latestIn(PlayerId reader, PlayerId partner);
    // What the partner wrote that the reader has not read, oldest first: the latest `latest` of it.
    std::vector<Message> unread(PlayerId reader, PlayerId partner, std::int64_t latest);

    // What the sender wrote last in his copy of the conversation, if anything.
    std::optional<Message> lastFrom(PlayerId sender, PlayerId recipient);

    // Deletes the reader's copy; the partner keeps his.
    void forget(PlayerId reader, PlayerId partner);

    // Who wrote to the reader, the latest first.
    std::vector<PlayerId> senders(PlayerId reader);

    // Who wrote something, by that time, that the reader has not read.
    std::vector<PlayerId> unreadSenders(PlayerId reader, Time until);

    std::int64_t unreadFrom(PlayerId reader, PlayerId partner);
    std::int64_t unreadTotal(PlayerId reader);

    void setBlock(PlayerId player, PlayerId other, Block level);
    Block block(PlayerId player, PlayerId other);
    // Everyone whom that player blocks, and everyone who blocks him.
    std::map<PlayerId, Block> blocksBy(PlayerId player);
    std::map<PlayerId, Block> blocksOf(PlayerId player);
    std::map<PlayerId, std::int64_t> unreadBySender(PlayerId reader);
    bool eitherBlocks(PlayerId one, PlayerId other, Block level);
    // Those who block that player, or whom he blocks, at that level or above.
    std::vector<PlayerId> blockedWith(PlayerId player, Block level);

private:
    Database& _database;
};

} // namespace server
