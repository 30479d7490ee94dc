/*
 * Stores each message as one row whose flags give sender and recipient separate copies, so either
 * can forget a conversation while the other keeps it. Sending checks blocks in both directions and
 * whether both have the messenger on. Reading takes the newest rows first and then turns them
 * round. The unread flag is the recipient's, and is cleared by reading, marking or forgetting.
 * Blocks are kept per direction as ordered levels, apart from the messages, so setting one leaves
 * earlier messages in place.
 */
#include "server/game/messenger.h"

#include "server/game/refusal.h"

#include <algorithm>
#include <limits>

namespace server {

void Messenger::send(const Player& sender, const Player& recipient, const std::string& text) {
    // A block by either side stops messages both ways, and a block on matches counts too, being
    // the higher level.
    require(!eitherBlocks(sender.id, recipient.id, Block::Messages), Error::Blocked);
    require(sender.messengerOn && recipient.messengerOn && !recipient.isGuest(), Error::MessengerOff);
    // The unread flag and the two kept_by flags are not named, so they take the defaults of the
    // table.
    _database.run("INSERT INTO messages (sender, recipient, text, at) VALUES (?, ?, ?, ?)",
                  {sender.id, recipient.id, text, now()});
}

namespace {

// The latest first, up to the id ?4. Each side of the conversation comes from the latest back along its own index, so
// that reading the end of a long one costs as little as reading a short one.
constexpr const char* latestMessages =
    "SELECT * FROM (SELECT id, sender, text, at, FALSE FROM messages "
    "WHERE sender = ?1 AND recipient = ?2 AND kept_by_sender AND id <= ?4 ORDER BY id DESC LIMIT ?3) "
    "UNION ALL SELECT * FROM (SELECT id, sender, text, at, unread FROM messages "
    "WHERE recipient = ?1 AND sender = ?2 AND kept_by_recipient AND id <= ?4 ORDER BY id DESC LIMIT ?3) "
    "ORDER BY id DESC LIMIT ?3";

// The columns are read by position, so each query passed here must select id, sender, text, time
// and unread in that order.
std::vector<Message> messagesIn(const std::vector<Row>& rows) {
    std::vector<Message> messages;
    for (const Row& row : rows)
        messages.push_back({row.integer(0), row.integer(1), row.text(2), row.integer(3), row.integer(4) != 0});
    return messages;
}

} // namespace

std::vector<Message> Messenger::read(PlayerId reader, PlayerId partner, std::int64_t latest) {
    // The copy is taken before marking, so the messages returned still show which were unread.
    // Marking covers everything from the partner, including messages that the limit left out.
    std::vector<Message> messages = copy(reader, partner, latest, std::numeric_limits<std::int64_t>::max());
    markRead(reader, partner);
    return messages;
}

std::vector<Message> Messenger::copy(PlayerId reader, PlayerId partner, std::int64_t latest, std::int64_t upTo) {
    // The limit applies to each side and again to the union. With a limit of 2, up to two sent and
    // two received messages are fetched, and the two newest of those four remain.
    std::vector<Message> messages = messagesIn(_database.run(latestMessages, {reader, partner, latest, upTo}));
    // The query has to run from the newest for its limit to keep the end of the conversation.
    std::ranges::reverse(messages);
    return messages;
}

std::int64_t Messenger::latestIn(PlayerId reader, PlayerId partner) {
    // In SQLite, max with several arguments is NULL if one of them is, hence the zeros: with
    // nothing sent and a latest received id of 8, the result is 8.
    return _database.integer(
        "SELECT max(coalesce((SELECT max(id) FROM messages WHERE sender = ?1 AND recipient = ?2 AND kept_by_sender), "
        "0), "
        "coalesce((SELECT max(id) FROM messages WHERE recipient = ?1 AND sender = ?2 AND kept_by_recipient), 0))",
        {reader, partner});
}

// A message that the reader forgets counts as read: what is unread is in his copy.
std::vector<Message> Messenger::unread(PlayerId reader, PlayerId partner, std::int64_t latest) {
    // Nothing is marked read here, so the same messages come back until markRead or read is
    // called.
    std::vector<Message> messages =
        messagesIn(_database.run("SELECT id, sender, text, at, TRUE FROM messages "
                                 "WHERE recipient = ? AND sender = ? AND unread ORDER BY id DESC LIMIT ?",
                                 {reader, partner, latest}));
    std::ranges::reverse(messages);
    return messages;
}

// The condition on unread spares the rows that are already read from being written again.
void Messenger::markRead(PlayerId reader, PlayerId partner) {
    _database.run("UPDATE messages SET unread = FALSE WHERE recipient = ? AND sender = ? AND unread",
                  {reader, partner});
}

// What the sender has forgotten does not count, even if the recipient still has it.
std::optional<Message> Messenger::lastFrom(PlayerId sender, PlayerId recipient) {
    const auto found = messagesIn(_database.run(
        "SELECT id, sender, text, at, FALSE FROM messages WHERE sender = ? AND recipient = ? AND kept_by_sender "
        "ORDER BY id DESC LIMIT 1",
        {sender, recipient}));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// The reader is the sender of some rows and the recipient of others, so each half has its own flag
// to clear. Unread is cleared as well because the unread counts do not look at the kept flags. The
// rows themselves stay.
void Messenger::forget(PlayerId reader, PlayerId partner) {
    _database.run("UPDATE messages SET kept_by_sender = FALSE WHERE sender = ? AND recipient = ? AND kept_by_sender",
                  {reader, partner});
    _database.run("UPDATE messages SET kept_by_recipient = FALSE, unread = FALSE "
                  "WHERE recipient = ? AND sender = ? AND kept_by_recipient",
                  {reader, partner});
}

// Senders are ordered by their newest message: one with ids 3 and 9 comes before one with id 7.
// Forgotten messages do not count.
std::vector<PlayerId> Messenger::senders(PlayerId reader) {
    return _database.integers(
        "SELECT sender FROM messages WHERE recipient = ? AND kept_by_recipient GROUP BY sender ORDER BY max(id) DESC",
        {reader});
}

// One unread message old enough is sufficient, whatever else the sender has written since.
std::vector<PlayerId> Messenger::unreadSenders(PlayerId reader, Time until) {
    return _database.integers("SELECT DISTINCT sender FROM messages WHERE recipient = ? AND unread AND at <= ?",
                              {reader, until});
}

std::int64_t Messenger::unreadFrom(PlayerId reader, PlayerId partner) {
    return _database.integer("SELECT count(*) FROM messages WHERE recipient = ? AND sender = ? AND unread",
                             {reader, partner});
}

std::int64_t Messenger::unreadTotal(PlayerId reader) {
    return _database.integer("SELECT count(*) FROM messages WHERE recipient = ? AND unread", {reader});
}

// This sets one direction only. Lifting a block stores a row with level None instead of deleting
// it, so blocksBy and blocksOf can return entries that block nothing.
void Messenger::setBlock(PlayerId player, PlayerId other, Block level) {
    _database.run("REPLACE INTO blocks VALUES (?, ?, ?)", {player, other, static_cast<int>(level)});
}

Block Messenger::block(PlayerId player, PlayerId other) {
    return static_cast<Block>(
        _database.integer("SELECT level FROM blocks WHERE player = ? AND other = ?", {player, other}));
}

std::map<PlayerId, Block> Messenger::blocksBy(PlayerId player) {
    std::map<PlayerId, Block> found;
    for (const Row& row : _database.run("SELECT other, level FROM blocks WHERE player = ?", {player}))
        found[row.integer(0)] = static_cast<Block>(row.integer(1));
    return found;
}

std::map<PlayerId, Block> Messenger::blocksOf(PlayerId player) {
    std::map<PlayerId, Block> found;
    for (const Row& row : _database.run("SELECT player, level FROM blocks WHERE other = ?", {player}))
        found[row.integer(0)] = static_cast<Block>(row.integer(1));
    return found;
}

// Senders with nothing unread are absent from the map, not present with 0.
std::map<PlayerId, std::int64_t> Messenger::unreadBySender(PlayerId reader) {
    std::map<PlayerId, std::int64_t> found;
    for (const Row& row : _database.run(
             "SELECT sender, count(*) FROM messages WHERE recipient = ? AND unread GROUP BY sender", {reader}))
        found[row.integer(0)] = row.integer(1);
    return found;
}

bool Messenger::eitherBlocks(PlayerId one, PlayerId other, Block level) {
    // The comparison relies on the order of the enum: a block at Matches also answers a question
    // about Messages, but not the reverse.
    return block(one, other) >= level || block(other, one) >= level;
}

std::vector<PlayerId> Messenger::blockedWith(PlayerId player, Block level) {
    // UNION drops duplicates, so two players who block each other appear once in each other's
    // list.
    return _database.integers("SELECT other FROM blocks WHERE player = ?1 AND level >= ?2 "
                              "UNION SELECT player FROM blocks WHERE other = ?1 AND level >= ?2",
                              {player, static_cast<int>(level)});
}

} // namespace server
