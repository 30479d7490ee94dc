/*
 * Starts the game against a relay to the bench's server and registers an account by taps and
 * typing until the lobby shows. From the login screen on, a callback adds each timed frame to one
 * growing list, and record() returns the part of it that an action added.
 */
#include "session.h"

#include "bench.h"
#include "core/app/scenes.h"
#include "support/tutorials.h"

#include <QDeadlineTimer>

namespace {

constexpr double SlowFrame = 8;

// Runs while the members are being initialised: the relay is declared before the game, so its
// address is already known here.
LaunchOptions prepareLaunch(const Bench& bench, const Relay& relay) {
    const QString dataDir = bench.folder.filePath("session");
    markTutorialsSeen(dataDir);
    return {.server = relay.url(), .dataDir = dataDir, .editorial = true};
}

} // namespace

Session::Session(const Bench& bench) : relay(bench.server.url()), game(prepareLaunch(bench, relay)) {
    game.compileScenesAhead();
    driver.until("AccountLogin");
    // The thread's processor time leaves out the time it spends waiting; the monotonic clock
    // counts it. The callback keeps a reference to the bench, which must outlive the session's
    // frames.
    driver.timeFrames(bench.processorTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC,
                      [this, &bench](double milliseconds, bool loadedScene) {
                          frames.append({driver.scene(), loadedScene, milliseconds});
                          if (bench.verbose && (loadedScene || milliseconds > SlowFrame))
                              qInfo("%6.1f ms  %s %s", milliseconds, loadedScene ? "to" : "in",
                                    qPrintable(driver.scene()));
                      });
    // Nobody signs up faster than this, so the game gets that much real time for its work in the background.
    driver.wait(1);
    for (const QDeadlineTimer typing(std::chrono::seconds(3)); !typing.hasExpired();)
        driver.step();
    for (const char* button : {"AccountLogin", "AccountRegistration"})
        driver.tap(button);
    driver.type("registrationEmail", "session@example.org");
    driver.type("registrationPassword", "popcorn");
    driver.tap("ValidateRegistration");
    driver.until("popup");
    driver.wait(1);
    driver.tap("firstButton");
    driver.until("Lobby");
    driver.wait(1);
}

QList<Session::Frame> Session::record(const std::function<void()>& action) {
    const qsizetype before = frames.size();
    action();
    return frames.mid(before);
}

void Session::visit(const QString& scene) {
    // An open ad is closed first, so that it does not stay over the scene to be measured.
    if (driver.shows("closeAd"))
        driver.tap("closeAd");
    Scenes::Load(scene);
    driver.wait(1);
}
