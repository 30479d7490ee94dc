#include "server/store/replies.h"

#include <iostream>

namespace server {
namespace {

// Times are milliseconds since 1970, UTC; sizes are those of the sealed text.
constexpr const char* tables = R"sql(
CREATE TABLE IF NOT EXISTS replies (
    key    TEXT PRIMARY KEY,
    owner  TEXT NOT NULL,
    sealed TEXT NOT NULL,
    size   INTEGER NOT NULL,
    until  INTEGER NOT NULL
);
-- An owner's answers, the latest last, as rows are numbered in the order they are written.
CREATE INDEX IF NOT EXISTS replies_by_owner ON replies (owner);
CREATE INDEX IF NOT EXISTS replies_by_end ON replies (until);
)sql";

// An answer takes a few large pages rather than a long chain of small ones, which is quicker to write and to free.
constexpr int pageSize = 64 * 1024;

} // namespace

Replies::Replies(const std::filesystem::path& file, Bounds bounds)
    : _bounds(bounds), _reader(file, tables, pageSize), _database(file, tables, pageSize) {
    // Each answer is sealed with its post, which is not kept, so what is freed can stay where it was.
    _database.run("PRAGMA secure_delete = OFF");
    // Nothing waits for the disk: what the system has been given outlives the server, and only a post whose
    // connection the system kept open could come again.
    _database.run("PRAGMA synchronous = OFF");
    _database.run("PRAGMA wal_autocheckpoint = 0"); // see copyJournal
    _bytes = _database.integer("SELECT coalesce(sum(size), 0) FROM replies");
    _writer = std::jthread([this](const std::stop_token& stop) { write(stop); });
}

// The writer writes what was handed to it before it ends.
Replies::~Replies() {
    _writer.request_stop();
}

Replies::Claim::Claim(Replies& replies, std::string key, std::int64_t now) : _replies(replies), _key(std::move(key)) {
    {
        std::unique_lock lock(replies._claimsMutex);
        replies._changed.wait(lock, [&] { return !replies._claimed.contains(_key); });
        replies._claimed.insert(_key);
    }
    try {
        const std::scoped_lock lock(replies._readerMutex);
        const auto found =
            replies._reader.texts("SELECT sealed FROM replies WHERE key = ? AND until >= ?", {_key, now});
        if (!found.empty())
            _kept = found.front();
    } catch (...) {
        replies.release(_key);
        throw;
    }
}

Replies::Claim::~Claim() {
    if (!_handedOver)
        _replies.release(_key);
}

void Replies::Claim::keep(const std::string& owner, std::string sealed, std::int64_t now, std::int64_t until) {
    const auto size = std::ssize(sealed);
    const Bounds& bounds = _replies._bounds;
    const std::scoped_lock lock(_replies._claimsMutex);
    if (size > bounds.bytesPerOwner || (size > smallAnswer && _replies._bytesWaiting + size > bounds.bytesWaiting))
        return;
    _replies._waiting.push_back({_key, owner, std::move(sealed), now, until});
    _replies._bytesWaiting += size;
    _handedOver = true;
    _replies._changed.notify_all();
}

std::int64_t Replies::bytes() {
    std::unique_lock lock(_claimsMutex);
    _changed.wait(lock, [&] { return _waiting.empty() && _beingWritten == 0; });
    return _bytes;
}

void Replies::release(const std::string& key) {
    {
        const std::scoped_lock lock(_claimsMutex);
        _claimed.erase(key);
    }
    _changed.notify_all();
}

// All that waits is written at once, so that many answers cost one transaction.
void Replies::write(const std::stop_token& stop) {
    for (;;) {
        std::deque<Waiting> answers;
        {
            std::unique_lock lock(_claimsMutex);
            if (!_changed.wait(lock, stop, [&] { return !_waiting.empty(); }))
                return;
            answers.swap(_waiting);
            _beingWritten = answers.size();
        }
        try {
            store(answers);
        } catch (const std::exception& failure) {
            std::cerr << "answers kept for a post that comes again: " << failure.what() << std::endl;
        }
        {
            const std::scoped_lock lock(_claimsMutex);
            for (const Waiting& answer : answers) {
                _claimed.erase(answer.key);
                _bytesWaiting -= std::ssize(answer.sealed);
            }
            _beingWritten = 0;
        }
        _changed.notify_all();
        copyJournal();
    }
}

// The journal is written again from its start only once no look-up reads what it holds, which the many look-ups of a
// busy server would never allow: past 8 MiB it is copied whole and emptied, which waits for them a moment.
void Replies::copyJournal() {
    constexpr std::int64_t mostJournalBytes = 8 << 20;
    try {
        const auto journal = _database.run("PRAGMA wal_checkpoint(PASSIVE)");
        if (!journal.empty() && journal[0].integer(1) * pageSize > mostJournalBytes)
            _database.run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const std::exception& failure) {
        std::cerr << "answers kept for a post that comes again: " << failure.what() << std::endl;
    }
}

void Replies::store(const std::deque<Waiting>& answers) {
    try {
        _database.atomically([&] {
            for (const Waiting& answer : answers) {
                forget("DELETE FROM replies WHERE key = ? OR until < ? RETURNING size", {answer.key, answer.now});
                const auto size = std::ssize(answer.sealed);
                _database.run("INSERT INTO replies VALUES (?, ?, ?, ?, ?)",
                              {answer.key, answer.owner, answer.sealed, size, answer.until});
                _bytes += size;
                forgetBeyondBounds(answer.owner);
            }
            return 0;
        });
    } catch (...) {
        _bytes = _database.integer("SELECT coalesce(sum(size), 0) FROM replies");
        throw;
    }
}

std::int64_t Replies::forget(const std::string& sql, const Database::Values& values) {
    std::int64_t forgotten = 0;
    for (const Row& row : _database.run(sql, values)) {
        _bytes -= row.integer(0);
        ++forgotten;
    }
    return forgotten;
}

void Replies::forgetBeyondBounds(const std::string& owner) {
    std::int64_t answers = 0;
    std::int64_t bytes = 0;
    for (const Row& row :
         _database.run("SELECT rowid, size FROM replies WHERE owner = ? ORDER BY rowid DESC", {owner})) {
        bytes += row.integer(1);
        if (++answers > _bounds.answersPerOwner || bytes > _bounds.bytesPerOwner)
            forget("DELETE FROM replies WHERE rowid = ? RETURNING size", {row.integer(0)});
    }
    while (_bytes > _bounds.bytesInAll &&
           forget("DELETE FROM replies WHERE rowid = (SELECT min(rowid) FROM replies) RETURNING size") > 0) {
    }
}

} // namespace server
