#include "support/journey_test.h"

#include "support/paths.h"

namespace {

constexpr auto CurlSoname = "libcurl.so.4";

using WithoutTransfers = JourneyTest;

} // namespace

// The transfer library is opened on the first transfer, not at launch: a machine where it is missing or broken still
// stops the game then, as plainly as the loader would have, and not with a game that waits for answers forever.
TEST_F(WithoutTransfers, TheGameStopsAtItsFirstTransferAndSaysWhy) {
    server.start();
    struct Case {
        const char* name;
        QString stand_in;
        QString said;
    };
    for (const auto& [name, stand_in, said] :
         {Case{"another library", loadedLibraryPath("libz.so.1"), "it lacks curl_"},
          Case{"an empty file", {}, CurlSoname}}) {
        SCOPED_TRACE(name);
        QProcess game;
        game.setProcessEnvironment(withStandInLibrary(folder.filePath(name), CurlSoname, stand_in));
        game.start(buildPath("leitmotif-drive"),
                   {"--server", server.url(), "--data-dir", folder.filePath(QString(name) + "-data")});
        game.write("until Lobby\n");
        game.closeWriteChannel();
        ASSERT_TRUE(game.waitForFinished(60'000));
        const QString errors = QString::fromUtf8(game.readAllStandardError());
        EXPECT_EQ(game.exitCode(), 127) << errors.toStdString();
        EXPECT_TRUE(errors.contains("cannot make a transfer")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(said)) << errors.toStdString();
    }
}
