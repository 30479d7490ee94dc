#include "support/stage_test.h"

#include "platform/audio/audio_source.h"
#include "support/paths.h"

#include <QDirIterator>
#include <QtCore/qtestsupport_core.h>

namespace {

class Audio : public StageTest {
protected:
    // Plays into a file and tells whether anything but silence arrives there.
    bool isHeard(AudioSource::Channel channel, const std::function<AudioClip()>& clip) {
        const QString output = folder.filePath("heard.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
        AudioSource source(channel);
        source.play(clip());
        const auto heard = [&] { return !readFile(output).replace('\0', QByteArray()).isEmpty(); };
        return QTest::qWaitFor(heard, 20'000);
    }

    static AudioClip excerpt() {
        QDirIterator tunes(mediaPath("served/tunes"), {"*.mp3"});
        return AudioClip::fromBytes(readFile(tunes.next()));
    }
};

} // namespace

TEST_F(Audio, AnMp3FromMemoryReachesTheOutput) {
    EXPECT_TRUE(isHeard(AudioSource::Channel::Music, excerpt));
}

TEST_F(Audio, AnOggEffectReachesTheOutput) {
    EXPECT_TRUE(isHeard(AudioSource::Channel::Effects, [] { return AudioClip::packaged("click"); }));
}

TEST_F(Audio, WithoutADeviceClipsKeepTheirLengthAndFollowGameTime) {
    qputenv("SDL_AUDIODRIVER", "none-such");
    EXPECT_FALSE(AudioClip::fromBytes("<html>Not found</html>"));
    const AudioClip clip = excerpt();
    EXPECT_NEAR(clip.length(), 30, 8);

    AudioSource source(AudioSource::Channel::Music);
    source.play(clip, false, clip.length() - 3);
    driver.wait(1);
    source.pause();
    driver.wait(5);
    source.resume();
    driver.wait(1);
    EXPECT_NEAR(source.time(), clip.length() - 1, 0.01);
    driver.wait(1.1);
    EXPECT_FALSE(source.isPlaying());
}
