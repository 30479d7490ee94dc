/*
 * Keeps a write-ahead journal short from a background thread. The constructor opens a second
 * connection and stops the writer from copying by itself, then starts the thread, which copies at
 * intervals until destruction asks it to stop.
 */
#include "server/store/checkpoints.h"

#include <sqlite3.h>

#include <chrono>
#include <iostream>

namespace server {

Checkpoints::Checkpoints(Database& writer, const std::filesystem::path& file, std::int64_t mostJournalBytes)
    : _mostJournalBytes(mostJournalBytes), _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Owned before the status is looked at, because SQLite can give a handle to close even when
    // opening fails.
    _connection.reset(connection);
    if (status != SQLITE_OK)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
    sqlite3_busy_timeout(connection, 2000);
    // A connection opens the file only when it first uses it, and copies nothing before it knows the journal.
    if (sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
    writer.run("PRAGMA wal_autocheckpoint = 0");
    _pageSize = writer.integer("PRAGMA page_size");
    _thread = std::jthread([this](const std::stop_token& stop) { copy(stop); });
}

void Checkpoints::copy(const std::stop_token& stop) {
    constexpr auto interval = std::chrono::milliseconds(250);
    std::unique_lock lock(_mutex);
    // The predicate is never true, so a wait ends by timeout or by a stop request, which cuts the
    // interval short.
    while (!_sleep.wait_for(lock, stop, interval, [] { return false; }) && !stop.stop_requested()) {
        int frames = 0;
        int status = sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
        // With pages of 4096 bytes, 1000 frames count as 4,096,000 bytes.
        if (status == SQLITE_OK && frames * _pageSize > _mostJournalBytes)
            status =
                sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // Busy is no error here: the next round tries again.
        if (status != SQLITE_OK && status != SQLITE_BUSY)
            std::cerr << "database: " << sqlite3_errmsg(_connection.get()) << std::endl;
    }
}

} // namespace server
