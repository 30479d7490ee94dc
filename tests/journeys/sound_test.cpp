/*
 * Plays a match in a separate game process while the loader finds a bad file under the mixer's
 * name, then reads what the game wrote to its error file. The game must get through its turn and
 * name the cause exactly once.
 */
#include "support/journey_test.h"

#include "support/match_steps.h"
#include "support/other_game.h"
#include "support/paths.h"

#include <QFile>

namespace {

constexpr auto MixerSoname = "libSDL2_mixer-2.0.so.0";

// A machine whose sound library is broken or too old: the loader finds this file first under the mixer's name.
class WithoutSound : public JourneyTest {
protected:
    QString errorsOfAMatchPlayedWith(const QString& name, const QString& stand_in) {
        const QString libraries = folder.filePath(name);
        const QProcessEnvironment environment = withStandInLibrary(libraries, MixerSoname, stand_in);
        const QString errors = libraries + "/errors.txt";
        {
            // The game object ends with this block, before its error file is read.
            OtherGame game(server.url(), folder.filePath(name + "-data"), {}, environment, errors);
            game.run({"until GuestLogin", "tap GuestLogin", "until Lobby", "wait 1", "tap gamePanel"});
            playTurn(game);
        }
        QFile file(errors);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
};

} // namespace

TEST_F(WithoutSound, TheGamePlaysAMatchSilentToItsResultsAndSaysWhyOnce) {
    server.start();
    struct Case {
        const char* name;
        QString stand_in;
        QString said;
    };
    // The comma after SDL_GetError shows that further missing names follow it. The line break
    // after Mix_MusicDuration shows that the older mixer lacks that one alone.
    for (const auto& [name, stand_in, said] :
         {Case{"another library", loadedLibraryPath("libz.so.1"), "it lacks SDL_GetError, "},
          {"an SDL2_mixer before 2.6", buildPath("old-mixer/") + MixerSoname, "it lacks Mix_MusicDuration\n"},
          {"an empty file", {}, MixerSoname}}) {
        SCOPED_TRACE(name);
        const QString errors = errorsOfAMatchPlayedWith(name, stand_in);
        EXPECT_EQ(errors.count("No sound"), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(said)) << errors.toStdString();
        EXPECT_TRUE(errors.contains(MixerSoname)) << errors.toStdString();
    }
}
