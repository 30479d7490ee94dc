/*
 * Checks the two stores that let a post sent twice be applied once: Replies, which keeps answers,
 * and AppliedPosts, which records that a post ran. The tests hand in the time as a number, so
 * expiry needs no waiting. An answer is reached through a claim on its key, which either gives the
 * kept answer or lets its holder keep one. Helpers add entries and then ask which keys are still
 * there. The bounds are small enough to follow evictions by hand, except in the last test, which
 * counts database steps on large tables.
 */
#include "server/store/applied_posts.h"
#include "server/store/replies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace {

using namespace server;
using namespace std::chrono_literals;

// Entries that last until later outlive the times asked about, which go no further than now + 2.
constexpr std::int64_t now = 1'000'000, later = now + 60'000;

class KeptReplies : public testing::Test {
protected:
    KeptReplies() {
        // mkdtemp() writes the name it made over the six X, so the pattern must be a string that
        // can be changed.
        std::string pattern = std::filesystem::temp_directory_path() / "leitmotif-replies-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
    }
    ~KeptReplies() override { std::filesystem::remove_all(folder); }

    // Answers of 20 bytes but where a size is given.
    void keep(Replies& replies, const std::string& owner, const std::string& key, std::size_t size = 20,
              std::int64_t until = later, std::int64_t at = now) {
        replies.claim(key, at).keep(owner, std::string(size, key.front()), at, until);
    }

    // Once all that was handed over is written.
    std::vector<std::string> found(Replies& replies, const std::vector<std::string>& keys, std::int64_t at = now) {
        replies.bytes();
        std::vector<std::string> kept;
        // The claim is a temporary that ends with the condition, so looking for a key does not
        // leave it held.
        for (const std::string& key : keys)
            if (replies.claim(key, at).kept())
                kept.push_back(key);
        return kept;
    }

    std::filesystem::path folder;
    const Replies::Bounds bounds{.answersPerOwner = 3, .bytesPerOwner = 100, .bytesInAll = 250, .bytesWaiting = 1000};
};

TEST_F(KeptReplies, EachOwnerAndAllTogetherKeepTheirLatestAnswersWithinTheirBounds) {
    using Keys = std::vector<std::string>;
    {
        Replies replies(folder / "replies.sqlite", bounds);
        for (const char* key : {"a1", "a2", "a3", "a4"})
            keep(replies, "ann", key);
        EXPECT_EQ(found(replies, {"a1", "a2", "a3", "a4"}), (Keys{"a2", "a3", "a4"})) << "the latest three";
        keep(replies, "bob", "b1", 90);
        // 90 + 20 = 110 bytes exceed bob's 100, so b1 goes although he has fewer than three
        // answers.
        keep(replies, "bob", "b2");
        EXPECT_EQ(found(replies, {"b1", "b2"}), Keys{"b2"}) << "within 100 bytes";
        keep(replies, "cid", "c1", 101);
        EXPECT_EQ(found(replies, {"c1"}), Keys{}) << "larger than an owner may keep";
        keep(replies, "cid", "c2", 90);
        // a2 to a4 take 60 bytes, b2 20 and c2 90, which makes 170; d1 brings them to 260, so a2
        // goes and 240 stay.
        keep(replies, "dan", "d1", 90);
        EXPECT_EQ(found(replies, {"a2", "a3", "a4", "b2", "c2", "d1"}), (Keys{"a3", "a4", "b2", "c2", "d1"}))
            << "the oldest goes first once all of them take more than 250 bytes";
        EXPECT_EQ(replies.bytes(), 240);
        // e1 brings 240 bytes to 260, so a3 goes. Past its time e1 is no longer given, yet its
        // bytes still count until an answer is kept after that time.
        keep(replies, "eve", "e1", 20, now + 1);
        EXPECT_EQ(found(replies, {"e1"}, now + 2), Keys{}) << "past its time";
    }
    // The block above has closed the first store, so what is found here was read from the file.
    // Asked at now, e1 is still within its time.
    Replies again(folder / "replies.sqlite", bounds);
    EXPECT_EQ(again.bytes(), 240);
    EXPECT_EQ(found(again, {"a4", "b2", "c2", "d1", "e1"}), (Keys{"a4", "b2", "c2", "d1", "e1"}));
    // Without e1 there are 220 bytes, and f1 makes them 260, so a4, the oldest left, goes: b2 20,
    // c2 90, d1 90 and f1 40 make 240.
    keep(again, "fay", "f1", 40, later, now + 2);
    EXPECT_EQ(found(again, {"a4", "b2", "e1", "f1"}, now + 2), (Keys{"b2", "f1"}))
        << "e1 has gone with its time, and a4 made room";
    EXPECT_EQ(again.bytes(), 240);
}

// The same post again while it is answered waits for its answer, rather than being run twice.
TEST_F(KeptReplies, TheSamePostWaitsForTheAnswerBeingMadeForIt) {
    Replies replies(folder / "replies.sqlite", bounds);
    // Declared outside the block because the destructor of a future from std::async waits for its
    // task, and this task waits for the claim made inside.
    std::future<std::optional<std::string>> second;
    {
        Replies::Claim first = replies.claim("post", now);
        EXPECT_FALSE(first.kept());
        // It must start at once on its own thread: a deferred task would run in get(), and
        // wait_for() would report deferred rather than timeout.
        second = std::async(std::launch::async, [&] { return replies.claim("post", now).kept(); });
        EXPECT_FALSE(replies.claim("other post", now).kept()) << "another post need not wait";
        EXPECT_EQ(second.wait_for(100ms), std::future_status::timeout);
        first.keep("ann", "answer", now, later);
    }
    EXPECT_EQ(second.get(), "answer");
}

} // namespace

class Applied : public KeptReplies {
protected:
    // The base makes the folder before this is opened, and removes it after this is closed.
    Database database{folder / "leitmotif.sqlite"};
    // Hides the base's bounds, which are those of Replies.
    const AppliedPosts::Bounds bounds{.perOwner = 3, .inAll = 5};

    void add(AppliedPosts& applied, const std::string& key, std::int64_t owner, std::int64_t until = later) {
        database.atomically([&] {
            applied.add(key, owner, now, until);
            return 0;
        });
    }
};

TEST_F(Applied, EachOwnerAndAllTogetherKeepTheRecordsOfTheirLatestPostsUntilTheirTime) {
    AppliedPosts applied(database, bounds);
    const auto kept = [&](const std::vector<std::string>& keys, std::int64_t at = now) {
        std::vector<std::string> found;
        for (const std::string& key : keys)
            if (applied.contains(key, at))
                found.push_back(key);
        return found;
    };
    using Keys = std::vector<std::string>;
    for (const char* key : {"a1", "a2", "a3", "a4"})
        add(applied, key, 1);
    EXPECT_EQ(kept({"a1", "a2", "a3", "a4"}), (Keys{"a2", "a3", "a4"})) << "the owner's latest three";
    add(applied, "b1", 2, now + 1);
    add(applied, "c1", 3);
    EXPECT_EQ(kept({"a2", "a3", "a4", "b1", "c1"}), (Keys{"a2", "a3", "a4", "b1", "c1"}));
    EXPECT_EQ(kept({"b1"}, now + 2), Keys{}) << "past its time";
    // This makes six records where five may stay. a2 goes as the oldest; b1, whose time ends
    // sooner, stays because add() works at now, when b1 is still within its time.
    add(applied, "d1", 4);
    EXPECT_EQ(kept({"a2", "a3", "a4", "b1", "c1", "d1"}), (Keys{"a3", "a4", "b1", "c1", "d1"}))
        << "the oldest of all goes first";
    // The first record of a3 lasts until later, so finding it at now + 2 would mean that adding it
    // again had left the old time in place.
    add(applied, "a3", 1, now + 1);
    EXPECT_EQ(kept({"a3"}, now + 2), Keys{}) << "a post that runs again has its record again";
}

// Each record added forgets a few, so that none waits for a long forgetting under the game's lock.
TEST_F(Applied, AddingARecordCostsTheSameHoweverManyThereAreAndHoweverManyArePastTheirTime) {
    // The other owners have at most 50 records each (50,000 among 1,000 owners) and the total
    // stays under 100,000, so the one bound that is reached is the owner's own 256.
    AppliedPosts applied(database, {.perOwner = 256, .inAll = 100'000});
    // Records of other owners, `expired` of them past their time, and a full set of the owner's.
    const auto costOfAdding = [&](const std::string& key, std::int64_t others, std::int64_t expired) {
        database.run("DELETE FROM applied_posts");
        database.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                     "INSERT INTO applied_posts (key, owner, until) SELECT 'other-' || i, 10 + i % 1000, "
                     "iif(i <= ?2, ?3, ?4) FROM n",
                     {others, expired, now - 1, later});
        database.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 256) "
                     "INSERT INTO applied_posts (key, owner, until) SELECT 'mine-' || i, 1, ?1 FROM n",
                     {later});
        // Steps rather than time, so that the load of the machine does not count; read after the
        // table is filled, so that they cover the add alone.
        const std::int64_t before = database.steps();
        add(applied, key, 1);
        const std::int64_t cost = database.steps() - before;
        EXPECT_EQ(database.integer("SELECT count(*) FROM applied_posts WHERE owner = 1"), 256);
        // One add forgets two records past their time: 2 become 0, and 25,000 become 24,998.
        EXPECT_EQ(database.integer("SELECT count(*) FROM applied_posts WHERE until < ?", {now}),
                  std::max(expired - 2, std::int64_t{0}));
        return cost;
    };
    // With two expired records here, both runs forget the same number and differ in the size of
    // the table.
    const std::int64_t few = costOfAdding("few", 20, 2);
    const std::int64_t many = costOfAdding("many", 50'000, 25'000);
    EXPECT_LT(many, few * 3 / 2) << few;
}
