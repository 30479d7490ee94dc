#include "bench.h"
#include "session.h"

#include "core/ui/audio/audio_manager.h"
#include "support/match_steps.h"

#include <QScopedValueRollback>

#include <SDL_mixer.h>

#include <span>
#include <thread>

namespace {

using RealClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Questions = 5;
constexpr double ListeningSeconds = 5;

// Notes when the mixer first hands the sound device something else than silence.
class Ear {
public:
    Ear() { Mix_SetPostMix(listen, this); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    bool hasHeard() const { return heardAt.load() != RealClock::time_point(); }

    std::atomic<RealClock::time_point> heardAt;

private:
    static void listen(void* self, Uint8* bytes, int size) {
        Ear& ear = *static_cast<Ear*>(self);
        if (!ear.hasHeard() && std::ranges::any_of(std::span(bytes, size), std::identity()))
            ear.heardAt = RealClock::now();
    }
};

// Goes to the countdown of the match that waits, past the results of the last one if they come first.
void startMatch(Driver& driver) {
    driver.tap("gamePanel");
    driver.until(
        [&] {
            for (const char* way : {"closeAd", "Next", "SelectPlaylist"})
                if (driver.shows(way))
                    driver.tap(way);
            return driver.shows("countdownNumber");
        },
        60);
}

void finishMatch(Session& session) {
    session.driver.until("Next");
    session.visit("Lobby");
}

} // namespace

void measureQuiz(Bench& bench, Session& session) {
    Driver& driver = session.driver;
    startMatch(driver);
    driver.until("GameQuiz");
    Samples inQuestions;
    const auto frames = session.record([&] {
        for (int question = 0; question < Questions; ++question) {
            awaitQuestion(driver);
            for (const Session::Frame& frame : session.record([&] { driver.wait(ListeningSeconds); }))
                inQuestions.add(frame.milliseconds);
            answerQuestion(driver, question != 1);
        }
        driver.until("GameQuizResults");
    });
    finishMatch(session);

    Samples inQuiz;
    for (const Session::Frame& frame : frames)
        if (!frame.first)
            inQuiz.add(frame.milliseconds);
    bench.report.add("frame in the quiz, 99th percentile", inQuiz.percentile(99), 8, "ms",
                     QString("%1 frames, median %2 ms").arg(inQuiz.count()).arg(inQuiz.median(), 0, 'f', 1));
    bench.report.add("frame while a question plays, worst", inQuestions.worst(), 16, "ms");
}

// Frames come at their real pace here, and the clock starts as the excerpt leaves the server.
void measureFirstSound(Bench& bench, Session& session) {
    Driver& driver = session.driver;
    AudioManager::instance()->SetSoundVolume(0);
    startMatch(driver);

    Samples sinceSent;
    Samples sinceNoticed;
    for (int question = 0; question < Questions; ++question) {
        std::atomic<RealClock::time_point> sentAt;
        session.relay.setHandler([&](Relay::Exchange& exchange) {
            exchange.forward();
            if (exchange.name.endsWith(".mp3"))
                sentAt = RealClock::now();
        });
        const Ear ear;
        const QScopedValueRollback impatient(driver.transferPatience, {});
        RealClock::time_point noticedAt;
        driver.until([&, due = RealClock::now()]() mutable {
            std::this_thread::sleep_until(due += std::chrono::microseconds(qRound(Driver::FrameSeconds * 1e6)));
            if (!AudioManager::instance()->IsPlayingMusic())
                noticedAt = RealClock::now();
            return ear.hasHeard();
        });
        session.relay.setHandler({});
        if (sentAt.load() == RealClock::time_point())
            throw std::runtime_error("A sound came before its excerpt");
        sinceSent.add(Milliseconds(ear.heardAt.load() - sentAt.load()).count());
        sinceNoticed.add(Milliseconds(ear.heardAt.load() - noticedAt).count());
        answerQuestion(driver);
    }
    finishMatch(session);
    bench.report.add("excerpt downloaded to first sound, worst", sinceSent.worst(), 50, "ms",
                     "includes the wait for the game's next look at its transfers");
    bench.report.add("the same from that look, worst", sinceNoticed.worst(), 50, "ms",
                     QString("%1 excerpts, median %2 ms").arg(Questions).arg(sinceNoticed.median(), 0, 'f', 1));
}
