#include "bench.h"
#include "session.h"

#include "platform/scene/scene_manager.h"
#include "support/match_steps.h"

namespace {

// Both ends of a duel need a match behind them, so they are reached by playing.
void playWinAndLoss(Session& session) {
    Driver& driver = session.driver;
    const auto next = [&](const QString& awaited) {
        driver.tap("Next");
        driver.until(awaited);
        driver.wait(1);
    };
    driver.tap("gamePanel");
    playTurn(driver);
    for (const char* scene : {"GameWin", "GameWeekResults", "SelectPlaylist"})
        next(scene);
    driver.tap("SelectPlaylist");
    playTurn(driver, 0);
    leaveResults(driver);

    driver.tap("gamePanel");
    driver.until("Next");
    driver.wait(1);
    next("GameLose");
    session.visit("Lobby");
}

} // namespace

// Every scene at least once, in a process that has not shown it before.
void measureSceneChanges(Bench& bench, Session& session) {
    playWinAndLoss(session);
    for (const QString& scene : SceneManager::names()) {
        if (scene == "Boot" || std::ranges::count(session.frames, scene, &Session::Frame::scene) > 0)
            continue;
        session.visit(scene);
        if (!SceneManager::activeScene())
            throw Driver::Failure(scene + " did not load");
        session.visit("Lobby");
    }

    // The tour returns to the lobby so often that only each scene's first visit may count for the median.
    QMap<QString, double> firstVisits;
    Session::Frame worst{};
    for (const Session::Frame& frame : session.frames) {
        if (!frame.first)
            continue;
        if (!firstVisits.contains(frame.scene))
            firstVisits[frame.scene] = frame.milliseconds;
        worst = std::ranges::max(worst, frame, {}, &Session::Frame::milliseconds);
    }
    Samples changes;
    for (const double milliseconds : firstVisits)
        changes.add(milliseconds);
    bench.report.add("scene change, median", changes.median(), 16, "ms",
                     QString("first visits of %1 scenes").arg(changes.count()));
    // Work that a scene puts off until after its first frame must not drop out of sight.
    const Session::Frame longest = std::ranges::max(session.frames, {}, &Session::Frame::milliseconds);
    bench.report.add("scene change, worst", worst.milliseconds, 50, "ms",
                     QString("%1; longest frame of any kind: %2 ms in %3")
                         .arg(worst.scene)
                         .arg(qRound(longest.milliseconds))
                         .arg(longest.scene));
}
