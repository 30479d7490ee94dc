#include "support/journey_test.h"

#include "support/paths.h"

#include <curl/curl.h>

namespace {

constexpr auto CurlSoname = "libcurl.so.4";

using Transfers = JourneyTest;
using WithoutTransfers = JourneyTest;

// Runs the game, with the environment given, up to its first transfer; gives its exit code and what it said.
std::pair<int, QString> runToTheFirstTransfer(const QProcessEnvironment& environment, const QStringList& options) {
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(buildPath("leitmotif-drive"), options);
    game.write("until Lobby\n");
    game.closeWriteChannel();
    if (!game.waitForFinished(60'000))
        return {-1, "the game did not stop"};
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardError())};
}

} // namespace

// The library and the thirty it brings would compete with the first screen for the dynamic loader.
TEST_F(Transfers, TheFirstScreenIsDrawnBeforeTheTransferLibraryLoads) {
    EXPECT_EQ(loadedWhenFirstDrawn(CurlSoname), false);

    // The transfers asked for meanwhile start then.
    driver->until("GuestLogin");
    EXPECT_TRUE(isLoaded(CurlSoname));
    loginAsGuest();
}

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
        const auto [status, errors] =
            runToTheFirstTransfer(withStandInLibrary(folder.filePath(name), CurlSoname, stand_in),
                                  {"--server", server.url(), "--data-dir", folder.filePath(QString(name) + "-data")});
        EXPECT_EQ(status, 127) << errors.toStdString();
        EXPECT_TRUE(errors.contains("cannot make a transfer")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(said)) << errors.toStdString();
    }
}

// A library that refuses an option on which a bound, a deadline, a scheme or a check of trust depends would make a
// game that breaks its promises without a word: it stops instead, and says which option.
TEST_F(WithoutTransfers, TheGameStopsAtAnOptionThatTheLibraryRefuses) {
    server.start();
    struct Case {
        const char* variable;
        int option;
        const char* name;
    };
    for (const auto& [variable, option, name] :
         {Case{"REFUSED_EASY_OPTION", CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR"},
          {"REFUSED_EASY_OPTION", CURLOPT_SSL_VERIFYPEER, "CURLOPT_SSL_VERIFYPEER"},
          {"REFUSED_EASY_OPTION", CURLOPT_TIMEOUT_MS, "CURLOPT_TIMEOUT_MS"},
          {"REFUSED_MULTI_OPTION", CURLMOPT_MAX_HOST_CONNECTIONS, "CURLMOPT_MAX_HOST_CONNECTIONS"}}) {
        SCOPED_TRACE(name);
        const QString libraries = folder.filePath(name);
        QProcessEnvironment environment =
            withStandInLibrary(libraries, CurlSoname, buildPath("refusing-curl/") + CurlSoname);
        environment.insert(variable, QString::number(option));
        const auto [status, errors] =
            runToTheFirstTransfer(environment, {"--server", server.url(), "--data-dir", libraries + "-data"});
        EXPECT_EQ(status, 127) << errors.toStdString();
        const QString line =
            QString("cannot make a transfer and stops: %1/%2 is no libcurl 7.85 or later: it refuses %3\n")
                .arg(libraries, CurlSoname, name);
        EXPECT_EQ(errors.count("cannot make a transfer"), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(line)) << errors.toStdString();
    }
}
