#pragma once

#include "server/store/database.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace server {

// Copies the journal of a database into its file from a thread and a connection of their own, a few times a second,
// so that its writer never waits for that, nor for the disk, while it holds the game's lock.
//
// A copy cannot pass what a reader still reads, and the journal is written again from its start only once nobody
// reads what it holds: with readers that never all stop at once, it would only grow. Past its bound, it is copied
// whole and emptied, which waits for the readers, and makes the writer wait a moment too.
class Checkpoints {
public:
    Checkpoints(Database& writer, const std::filesystem::path& file, std::int64_t mostJournalBytes);
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

private:
    void copy(const std::stop_token& stop);

    const std::int64_t _mostJournalBytes;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::int64_t _pageSize = 0;
    std::mutex _mutex;
    std::condition_variable_any _sleep;
    std::jthread _thread; // last, so that it ends first
};

} // namespace server
