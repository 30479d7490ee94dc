#include "tests/server/client.h"

#include <sqlite3.h>

#include <algorithm>

// What a post holds the game's lock for, which every other post waits for, as the server tells it: each long piece of
// work is compared with a short one of the same kind, measured in the same test.
namespace {

using Lock = ServerTest;

// In milliseconds.
double lockTime(Client& client, const Json& batch) {
    client.prepare(batch);
    const std::string timing =
        client.server.post("/serveur/serveur.php", client.lastForm).get_header_value("Server-Timing");
    const std::size_t duration = timing.find("lock;dur=");
    if (duration == std::string::npos)
        throw std::runtime_error("no time of the lock in " + timing);
    return std::stod(timing.substr(duration + 9));
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

// A long conversation is read, and its answer made and sealed, once the lock is released: under it, opening one of
// 3,000 messages, whose answer takes 512 KiB, costs what opening one of 40 does.
TEST_F(Lock, ALongConversationIsReadAndAnsweredOutsideIt) {
    Client cid{server};
    cid.logIn(credentials("cid", "inscrip"));
    addMessages(server, ann.code, bob.code, 3000);
    addMessages(server, ann.code, cid.code, 40);
    const auto opening = [](const Client& partner) { return Json{{"58", {{"code_adv", partner.code}, {"maj", "0"}}}}; };
    // The first opening marks every message read, which is work of the lock's.
    lockTime(ann, opening(bob));
    lockTime(ann, opening(cid));
    std::vector<double> longer, shorter;
    for (int i = 0; i < 9; ++i) {
        longer.push_back(lockTime(ann, opening(bob)));
        shorter.push_back(lockTime(ann, opening(cid)));
    }
    EXPECT_LT(median(longer), 2 * median(shorter)) << median(longer) << " ms against " << median(shorter) << " ms";
}

// The game's journal is copied into its file by a thread of its own: a post that finds it has grown past what SQLite
// would copy by itself at the end of a transaction holds the lock no longer than one that finds it short.
TEST_F(Lock, AGrownJournalIsCopiedOutsideIt) {
    const Json spendOne{{"1", {{"credit", 0}, {"debit", 1}, {"libelle", "debit_50/50"}}}};
    std::vector<double> shortJournal;
    for (int i = 0; i < 9; ++i)
        shortJournal.push_back(lockTime(ann, spendOne));

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &database), SQLITE_OK);
    sqlite3_busy_timeout(database, 10'000);
    // 8 MiB of pages into the journal, which this connection leaves for others to copy.
    const char* grow = "PRAGMA wal_autocheckpoint = 0; CREATE TABLE IF NOT EXISTS ballast (b BLOB); "
                       "DELETE FROM ballast; INSERT INTO ballast VALUES (zeroblob(8 << 20))";
    std::vector<double> grownJournal;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(sqlite3_exec(database, grow, nullptr, nullptr, nullptr), SQLITE_OK);
        grownJournal.push_back(lockTime(ann, spendOne));
    }
    sqlite3_close(database);
    EXPECT_LT(std::ranges::min(grownJournal), 4 * median(shortJournal))
        << std::ranges::min(grownJournal) << " ms against " << median(shortJournal) << " ms";
    EXPECT_EQ(ann.gold(), "288");
}

} // namespace
