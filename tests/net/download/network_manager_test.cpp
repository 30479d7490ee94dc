/*
 * Checks the one-off downloads of text, pictures and audio. Text is tried once, while pictures and
 * audio get a second attempt; a failure reaches the caller as an empty value, or as a message if a
 * text download was given an error callback. The driver's waits bracket the time limits from just
 * below and just above.
 */
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "net/download/www_client.h"
#include "platform/data/resources.h"
#include "support/online_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;

namespace {

class Downloads : public OnlineTest {
protected:
    void SetUp() override { boot(); }

    void downloadAudio() {
        NetworkManager::DownloadAudio(peer.url() + "/a.mp3", [this](const AudioClip& clip, int status) {
            clips.append({bool(clip), status});
        });
    }

    QList<std::pair<bool, int>> clips;
};

TEST_F(Downloads, TextIsTriedOnceAndSurvivesASceneChange) {
    QStringList heard;
    const auto done = [&heard](const std::optional<QString>& text) { heard << text.value_or("nothing"); };
    peer.expect("/terms", "Règles");
    peer.expect("/gone", Reply::failure(404), 2);
    NetworkManager::DownloadText(peer.url() + "/terms?v=1", done);
    NetworkManager::DownloadText(peer.url() + "/gone", done);
    // With an error callback the failure goes there and done is not called, hence one nothing for
    // two failures.
    NetworkManager::DownloadText(peer.url() + "/gone", done, [&heard](const QString& error) { heard << error; });
    Scenes::Load("Lobby");
    exchange();
    EXPECT_THAT(heard, ElementsAre("Règles", "nothing", "404 Not Found"));
    EXPECT_THAT(peer.last("/terms").target.toStdString(), MatchesRegex(R"(/terms\?v=1&uid=[0-9]+)"));
}

TEST_F(Downloads, TextWithATimeOutOfNoneWaitsForItsAnswerAsTheWebClientDoes) {
    // Zero and a negative value both mean no time limit, not one that has already run out.
    for (const float none : {0.F, -1.F}) {
        Settings::timeout2 = none;
        QStringList heard;
        peer.expect("/terms", "Règles");
        NetworkManager::DownloadText(
            peer.url() + "/terms", [&heard](const std::optional<QString>& text) { heard << text.value_or("nothing"); });
        WWWClient client(Owner::app(), peer.url() + "/terms");
        peer.expect("/terms", "Règles");
        client.Timeout = none;
        client.OnDone = [&heard](const HttpRequest& response) { heard << response.text(); };
        client.Request();
        exchange();
        EXPECT_THAT(heard, ElementsAre("Règles", "Règles")) << none;
    }
}

TEST_F(Downloads, TextFromAServerThatNeverAnswersFailsAfterTheLongTimeOut) {
    QStringList heard;
    const auto done = [&heard](const std::optional<QString>& text) { heard << text.value_or("nothing"); };
    peer.expect("/settings.json", Reply::silence(), 2);
    NetworkManager::DownloadText(peer.url() + "/settings.json", done);
    NetworkManager::DownloadText(peer.url() + "/settings.json", done,
                                 [&heard](const QString& error) { heard << error; });
    // The checks at 9.9 and 10.1 seconds bracket a limit of 10. Both requests share it, and each
    // ends after its single attempt.
    driver->wait(9.9);
    EXPECT_THAT(heard, IsEmpty());
    driver->wait(0.2);
    EXPECT_THAT(heard, ElementsAre("nothing", "Timeout"));
}

TEST_F(Downloads, PictureGetsASecondChanceAtTheSameAddress) {
    QList<QSize> sizes;
    const auto done = [&sizes](const Sprite& picture) { sizes << (picture ? picture.size() : QSize()); };
    peer.expect("/p.png", Reply::silence());
    peer.expect("/p.png", *Resources::bytes("flags/fr"));
    NetworkManager::DownloadImage(peer.url() + "/p.png", done);
    driver->wait(10.3);
    // The retry has not started at 10.3 seconds but is done by 11.3; its target is the same as the
    // first, with nothing added to it.
    EXPECT_EQ(peer.received().size(), 1);
    driver->wait(1);
    EXPECT_THAT(sizes, ElementsAre(Sprite::packaged("flags/fr").size()));
    EXPECT_EQ(peer.received().first().target, peer.last().target);

    peer.expect("/p.png", Reply::failure(500), 2);
    NetworkManager::DownloadImage(peer.url() + "/p.png", done);
    driver->wait(1);
    EXPECT_THAT(sizes, ElementsAre(testing::_, QSize()));
}

TEST_F(Downloads, AudioReportsTheStatusOfItsLastAttempt) {
    // Padded to 417 bytes and repeated 20 times, the header makes 8340 bytes, enough for a clip.
    const QByteArray silentMp3 = QByteArray::fromHex("fffb9064").leftJustified(417, '\0').repeated(20);
    // The status is that of the second attempt. The text "no sound" arrives with 200 but is not
    // audio, so the clip is empty although the transfer succeeded.
    const std::pair<Reply, Reply> attempts[] = {
        {Reply::failure(500), silentMp3}, {Reply::silence(), Reply::failure(403)}, {Reply::failure(500), "no sound"}};
    for (const auto& [first, second] : attempts) {
        peer.expect("/a.mp3", first);
        peer.expect("/a.mp3", second);
        downloadAudio();
        driver->wait(6);
    }
    EXPECT_THAT(clips, ElementsAre(Pair(true, 200), Pair(false, 403), Pair(false, 200)));
}

TEST_F(Downloads, AudioGivesUpAfterAShortAndALongTimeOut) {
    peer.expect("/a.mp3", Reply::silence(), 2);
    downloadAudio();
    // The first attempt fits into the 6 seconds of the test above, so the second is given at least
    // 9.5. No answer came, so the status is -1.
    driver->wait(15.5);
    EXPECT_THAT(clips, IsEmpty());
    driver->wait(0.2);
    EXPECT_THAT(clips, ElementsAre(Pair(false, -1)));
}

TEST(BrowserAudio, SaysThatItNeedsABrowser) {
    EXPECT_THAT(NetworkManager::webGLDuration,
                testing::ThrowsMessage<std::runtime_error>("This plugin is only supported on WebGL."));
}

} // namespace
