#include "server/store/replies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace {

using namespace server;
using namespace std::chrono_literals;

constexpr std::int64_t now = 1'000'000, later = now + 60'000;

class KeptReplies : public testing::Test {
protected:
    KeptReplies() {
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
        keep(replies, "bob", "b2");
        EXPECT_EQ(found(replies, {"b1", "b2"}), Keys{"b2"}) << "within 100 bytes";
        keep(replies, "cid", "c1", 101);
        EXPECT_EQ(found(replies, {"c1"}), Keys{}) << "larger than an owner may keep";
        keep(replies, "cid", "c2", 90);
        keep(replies, "dan", "d1", 90);
        EXPECT_EQ(found(replies, {"a2", "a3", "a4", "b2", "c2", "d1"}), (Keys{"a3", "a4", "b2", "c2", "d1"}))
            << "the oldest goes first once all of them take more than 250 bytes";
        EXPECT_EQ(replies.bytes(), 240);
        keep(replies, "eve", "e1", 20, now + 1);
        EXPECT_EQ(found(replies, {"e1"}, now + 2), Keys{}) << "past its time";
    }
    Replies again(folder / "replies.sqlite", bounds);
    EXPECT_EQ(again.bytes(), 240);
    EXPECT_EQ(found(again, {"a4", "b2", "c2", "d1", "e1"}), (Keys{"a4", "b2", "c2", "d1", "e1"}));
    keep(again, "fay", "f1", 40, later, now + 2);
    EXPECT_EQ(found(again, {"a4", "b2", "e1", "f1"}, now + 2), (Keys{"b2", "f1"}))
        << "e1 has gone with its time, and a4 made room";
    EXPECT_EQ(again.bytes(), 240);
}

// The same post again while it is answered waits for its answer, rather than being run twice.
TEST_F(KeptReplies, TheSamePostWaitsForTheAnswerBeingMadeForIt) {
    Replies replies(folder / "replies.sqlite", bounds);
    std::future<std::optional<std::string>> second;
    {
        Replies::Claim first = replies.claim("post", now);
        EXPECT_FALSE(first.kept());
        second = std::async(std::launch::async, [&] { return replies.claim("post", now).kept(); });
        EXPECT_FALSE(replies.claim("other post", now).kept()) << "another post need not wait";
        EXPECT_EQ(second.wait_for(100ms), std::future_status::timeout);
        first.keep("ann", "answer", now, later);
    }
    EXPECT_EQ(second.get(), "answer");
}

} // namespace
