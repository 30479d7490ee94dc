/*
 * Checks the queue of download packs and the single-transfer WWWClient. Packs run one after the
 * other; a pack ends with its complete or its error callback, or silently when its owner's
 * lifetime ends. heard collects the callbacks in order, so the tests compare a whole run at once.
 */
#include "net/download/download_manager.h"

#include "net/download/www_client.h"
#include "support/online_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DownloadQueue : public OnlineTest {
protected:
    void SetUp() override { boot(); }

    // One file for each letter.
    void execute(const QString& files, const Owner& owner = Owner::app()) {
        // arg(index) puts the file's place in its pack into %1: the third file of abc is heard as
        // c2, or c2 failed.
        const auto note = [this](const QString& outcome) {
            return [this, outcome](const HttpRequest&, int index) { heard << outcome.arg(index); };
        };
        std::vector<DownloadManager::Request> requests;
        for (const QString file : files)
            requests.emplace_back(peer.url() + '/' + file, note(file + "%1"), note(file + "%1 failed"));
        DownloadManager::instance->Execute(
            {owner, std::move(requests), [this] { heard << "complete"; }, [this] { heard << "error"; }});
    }

    QStringList heard;
};

TEST_F(DownloadQueue, FetchesFailedFilesAgainBeforeTheNextPack) {
    peer.expect("/b", Reply::failure(500));
    for (const char* file : {"/a", "/b", "/c", "/d"})
        peer.expect(file);
    execute("abc");
    execute("d");
    driver->wait(1);
    // b is fetched again after c, the rest of its pack, but before d, and keeps its index 1.
    EXPECT_THAT(heard, ElementsAre("a0", "c2", "b1", "complete", "d0", "complete"));
}

TEST_F(DownloadQueue, AFailedPackDropsItsRestAndLetsTheNextOneRun) {
    // a is answered twice and b once: the second failure of a ends the pack, and b gets neither a
    // second try nor a failure callback.
    peer.expect("/a", Reply::failure(404), 2);
    peer.expect("/b", Reply::failure(404));
    peer.expect("/c");
    execute("ab");
    execute("c");
    driver->wait(1);
    EXPECT_THAT(heard, ElementsAre("a0 failed", "error", "c0", "complete"));
}

TEST_F(DownloadQueue, AnEmptyPackCompletesAtOnce) {
    execute("");
    // Nothing waits here, so the callback must run within Execute().
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(DownloadQueue, ASilentServerLengthensTheWaitThenFailsThePack) {
    peer.expect("/a", Reply::silence(), 3);
    peer.expect("/b");
    execute("a");
    execute("b");
    // Added up, the checks fall at 4.9, 5.2, 14.9, 15.3 and 24.8 seconds: the first attempt is
    // given about 5 seconds, the second about 10, and the third has ended by 25.8.
    for (const auto& [seconds, attempts] : {std::pair{4.9, 1}, {0.3, 2}, {9.7, 2}, {0.4, 3}, {9.5, 3}}) {
        driver->wait(seconds);
        EXPECT_EQ(peer.received().size(), attempts);
    }
    EXPECT_THAT(heard, IsEmpty());
    driver->wait(1);
    EXPECT_THAT(heard, ElementsAre("a0 failed", "error", "b0", "complete"));
}

TEST_F(DownloadQueue, APackWaitingOnASilentServerGivesWayWhenItsOwnerLeaves) {
    Lifetime screen;
    peer.expect("/a", Reply::silence());
    peer.expect("/c");
    execute("a", screen);
    execute("b", screen);
    execute("c");
    driver->wait(1);
    // Ends both packs of this owner, the running a and the queued b, without a callback; c belongs
    // to the application and takes its turn.
    screen.endLifetime();
    driver->wait(1);
    EXPECT_THAT(heard, ElementsAre("c0", "complete"));
}

TEST_F(DownloadQueue, SurvivesACallbackThatFailsOrEndsItsOwner) {
    // The first callback below throws, and the fixture has to be told to expect an uncaught
    // exception.
    expectsUncaught = true;
    Lifetime screen;
    peer.allow("/*");
    const DownloadManager::Request fails(peer.url() + "/x", [](auto&&...) { throw std::runtime_error("bad file"); });
    const DownloadManager::Request leaves(peer.url() + "/y", [&screen](auto&&...) { screen.endLifetime(); });
    DownloadManager::instance->Execute({screen, {fails, leaves}, [this] { heard << "too late"; }});
    execute("a");
    driver->wait(1);
    EXPECT_THAT(heard, ElementsAre("a0", "complete"));
}

TEST_F(DownloadQueue, AClientPostsItsFormUnlessItIsDisposed) {
    peer.expect("/upload", "thanks", 2);
    WWWClient client(recording, peer.url() + "/upload");
    client.AddHeader("X-Kind", "test");
    client.AddData("title", "A+B");
    client.AddBinaryData("file", "bytes");
    client.OnDone = [this](const HttpRequest& response) { heard << response.text(); };
    client.OnDisposed = [this] { heard << "disposed"; };
    client.Request();
    exchange();
    EXPECT_EQ(peer.last().headers.value("x-kind"), "test");
    EXPECT_EQ(peer.last().body, "&title=A+B&file=bytes");

    client.Request();
    // Disposing before the answer is handled keeps OnDone from a second thanks; OnDisposed is
    // heard instead.
    client.Dispose();
    exchange();
    EXPECT_THAT(heard, ElementsAre("thanks", "disposed"));
}

} // namespace
