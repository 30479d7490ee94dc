/*
 * Plays clips through AudioSource and Mixer and checks both what reaches the device and what the
 * source's clock says. SDL's disk driver writes the output to a file, so sound shows there as
 * bytes other than zero. Two clocks are at work: driver.wait moves game time, which the source's
 * time follows, while QTest::qWait lets real time pass for the device.
 */
#include "support/stage_test.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "support/paths.h"

#include <QDirIterator>
#include <QtCore/qtestsupport_core.h>

namespace {

class Audio : public StageTest {
protected:
    // Plays into a file and tells whether anything but silence arrives there.
    bool isHeard(AudioSource::Channel channel, const std::function<AudioClip()>& clip) {
        // The driver has to be chosen before the source and the clip exist, so the clip comes as a
        // function that is called only afterwards.
        playIntoFile();
        AudioSource source(channel);
        source.play(clip());
        return QTest::qWaitFor([&] { return heard(); }, 20'000);
    }

    void playIntoFile() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    }

    // A file that is missing, empty or all zeros counts as silence.
    bool heard() const { return QFile::exists(output) && !readFile(output).replace('\0', QByteArray()).isEmpty(); }

    static AudioClip excerpt() {
        QDirIterator tunes(mediaPath("served/tunes"), {"*.mp3"});
        return AudioClip::fromBytes(readFile(tunes.next()));
    }

    const QString output = folder.filePath("heard.raw");
};

} // namespace

TEST_F(Audio, AnMp3FromMemoryReachesTheOutput) {
    EXPECT_TRUE(isHeard(AudioSource::Channel::Music, excerpt));
}

TEST_F(Audio, AnOggEffectReachesTheOutput) {
    EXPECT_TRUE(isHeard(AudioSource::Channel::Effects, [] { return AudioClip::packaged("click"); }));
}

TEST_F(Audio, WithoutADeviceClipsKeepTheirLengthAndFollowGameTime) {
    // SDL knows no driver of this name, so opening the device fails.
    qputenv("SDL_AUDIODRIVER", "none-such");
    EXPECT_FALSE(AudioClip::fromBytes("<html>Not found</html>"));
    const AudioClip clip = excerpt();
    EXPECT_NEAR(clip.length(), 30, 8);
    // A clip is known by its data: until now, nothing has tried the device, which a clip would wait for.
    EXPECT_TRUE(Mixer::mayOpen());
    Mixer::open();

    AudioSource source(AudioSource::Channel::Music);
    // Starts 3 seconds before the end. One second played, five paused and one more played leave 1
    // second, and the last 1.1 run past the end.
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

TEST_F(Audio, MusicAskedForWhileTheDeviceIsHeldStartsWhereItWasAskedToOnceItOpens) {
    playIntoFile();
    Mixer::hold();
    AudioSource source(AudioSource::Channel::Music);
    source.play(AudioClip::packaged("login_theme"), true, 2);
    source.setVolume(0.5);
    driver.wait(1);
    // Game time has already moved by 1 second; this real time would let a device open and write if
    // one were free to.
    QTest::qWait(200);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 2) << "it waits for the device";
    EXPECT_FALSE(Mixer::isOpen() || heard()) << "nothing opens a held device";

    Mixer::openAhead();
    ASSERT_TRUE(QTest::qWaitFor(Mixer::isOpen, 20'000));
    // The clock starts with the device: the second spent waiting for it is not counted, so 2 + 1 =
    // 3.
    driver.wait(1);
    EXPECT_NEAR(source.time(), 3, 0.01);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard(); }, 20'000));
}

TEST_F(Audio, MusicThatWaitedForTheDeviceStaysSilentWhileTheApplicationIsAway) {
    playIntoFile();
    Mixer::hold();
    AudioSource source(AudioSource::Channel::Music);
    source.play(AudioClip::packaged("login_theme"), true);
    // Comes before the opening, so that the waiting music meets an open device while the
    // application is away.
    Mixer::suspend(true);
    Mixer::openAhead();
    ASSERT_TRUE(QTest::qWaitFor(Mixer::isOpen, 20'000));
    // Gives the device real time to write; whatever it writes must be zeros.
    QTest::qWait(300);
    EXPECT_FALSE(heard());

    Mixer::suspend(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard(); }, 20'000));
}
