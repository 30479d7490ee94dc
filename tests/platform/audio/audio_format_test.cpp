/*
 * Checks the kind and length that AudioFormat::of reads from the bytes of a file, by comparing
 * them with what SDL_mixer finds in the packaged sounds and the served tunes. Damaged, cut and
 * foreign data must give nothing, and a stream cut in half must give half the length.
 */
#include "support/stage_test.h"

#include "platform/audio/audio_format.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_library.h"
#include "support/paths.h"

#include <QDirIterator>

namespace {

using Kind = AudioFormat::Kind;

QStringList filesIn(const QString& folder, const QString& pattern) {
    QStringList files;
    for (QDirIterator found(mediaPath(folder), {pattern}); found.hasNext();)
        files << found.next();
    return files;
}

class Format : public StageTest {};

} // namespace

// The sound library, on the device that plays into the void, measures each file as it decodes it.
TEST_F(Format, TheLengthOfEveryRealFileIsTheOneTheSoundLibraryDecodes) {
    // SDL looks for the driver's name when the audio device is opened, so this has to come first.
    qputenv("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(Mixer::open());
    for (const auto& [folder, pattern, kind] :
         {std::tuple{"sounds", "*.ogg", Kind::OggVorbis}, {"served/tunes", "*.mp3", Kind::Mp3}}) {
        const QStringList files = filesIn(folder, pattern);
        // With no files, the loop below would pass without checking anything.
        ASSERT_FALSE(files.isEmpty()) << folder;
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            const QByteArray bytes = readFile(file);
            const auto format = AudioFormat::of(bytes);
            ASSERT_TRUE(format);
            EXPECT_EQ(format->kind, kind);
            // SDL_RWFromConstMem reads the bytes in place, so they have to outlive the music.
            // SDL_TRUE hands the stream over to SDL_mixer, which frees it.
            Mix_Music* music = sdl().Mix_LoadMUSType_RW(sdl().SDL_RWFromConstMem(bytes.constData(), int(bytes.size())),
                                                        kind == Kind::Mp3 ? MUS_MP3 : MUS_OGG, SDL_TRUE);
            ASSERT_TRUE(music);
            EXPECT_NEAR(format->seconds, sdl().Mix_MusicDuration(music), 0.001);
            sdl().Mix_FreeMusic(music);
        }
    }
}

TEST_F(Format, WhatIsNoSoundOrTooShortToBeOneIsTurnedDown) {
    const QByteArray mp3 = readFile(filesIn("served/tunes", "*.mp3").value(0));
    const QByteArray ogg = readFile(filesIn("sounds", "login_theme.ogg").value(0));
    // A tag of 128 bytes, its size written seven bits a byte.
    const QByteArray id3 = QByteArray("ID3\x04\0\0\0\0\x01\0", 10) + QByteArray(128, 'T');
    // One frame alone is too little to be taken for an MP3, even behind a valid tag.
    const qsizetype firstFrame = 261;
    // The search for the second OggS starts at 4 to step over the one at offset 0, so what is kept
    // is exactly the first page.
    for (const auto& [name, bytes] : std::initializer_list<std::pair<const char*, QByteArray>>{
             {"nothing", {}},
             {"a page", "<html>Not found</html>"},
             {"an ID3 tag alone", id3},
             {"an ID3 tag and one frame", id3 + mp3.first(firstFrame)},
             {"an MP3 without its first byte", mp3.mid(1)},
             {"the first Ogg page alone", ogg.first(ogg.indexOf("OggS", 4))},
             {"an Ogg header cut short", ogg.first(40)},
             {"zeros", QByteArray(100'000, '\0')},
         }) {
        EXPECT_FALSE(AudioFormat::of(bytes)) << name;
    }
    // The tag is skipped and adds nothing, so the two lengths agree exactly, without a tolerance.
    EXPECT_EQ(AudioFormat::of(id3 + mp3)->seconds, AudioFormat::of(mp3)->seconds);
    // A stream cut in two is half as long; the tail of a page or frame is left out.
    for (const QByteArray& whole : {mp3, ogg}) {
        // The tolerance is a twentieth of the whole: for 30 seconds, the half may lie between 13.5
        // and 16.5.
        const double length = AudioFormat::of(whole)->seconds;
        EXPECT_NEAR(AudioFormat::of(whole.first(whole.size() / 2))->seconds, length / 2, length / 20);
    }
}
