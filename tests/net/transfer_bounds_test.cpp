/*
 * Measures how far resident memory climbs while the client reads answers that never end, and
 * checks that a post, a settings file, a picture and an excerpt give up near their own bounds. The
 * suite runs once for each shape of answer. worstGrowth() repeats a transfer and keeps the largest
 * climb, a transfer being over when it sets ended, and the log lines show how many attempts were
 * made.
 */
#include "core/app/game_manager.h"
#include "net/connexions.h"
#include "net/download/network_manager.h"
#include "support/flood_server.h"
#include "support/game_test.h"
#include "support/memory.h"

namespace {

using Shape = FloodServer::Shape;

// A server whose every answer never ends, of one shape, stands for both hosts.
class TransferBounds : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // The options must be set before SetUp() boots the game. The flood member is constructed
    // before this body runs, so its address is already there to be read.
    TransferBounds() {
        options.server = flood.url();
        options.debug = true; // for the log
    }

    void SetUp() override { boot(); }

    // Runs one transfer to its end, `runs` times, and gives the most that memory grew by during one of them.
    qint64 worstGrowth(int runs, const std::function<void(bool& ended)>& transfer) {
        qint64 worst = 0;
        for (int run = 0; run < runs; ++run) {
            // The base is taken anew for each run and the peak is reset after it, so memory that
            // an earlier run kept is not counted as growth of this one.
            const qint64 before = residentBytes();
            resetPeakResidentBytes();
            bool ended = false;
            transfer(ended);
            driver->until([&] { return ended; }, 60);
            worst = std::max(worst, peakResidentBytes() - before);
        }
        return worst;
    }

    static constexpr int Runs = 20;
    static constexpr qint64 MiB = 1 << 20;
    FloodServer flood{GetParam()};
    Lifetime recording;
};

std::string shapeName(const testing::TestParamInfo<Shape>& shape) {
    // Indexed by the value of the shape, so the names must stay in the order of the enumerators.
    constexpr const char* names[] = {"Chunked", "Gzip", "Announced", "Unannounced"};
    return names[int(shape.param)];
}

} // namespace

// Each kind of transfer fails as too large down its usual road, however often it is tried, and memory grows by about
// its bound at most.
TEST_P(TransferBounds, EachKindOfTransferFailsAtItsBound) {
    Connexions& cnx = *GameManager::cnx;
    QList<int> errors;
    cnx.OnCnxErreurGenerale.add(recording, [&errors](int code) { errors << code; });
    const QString file = flood.url() + "/files/";
    struct Road {
        const char* name;
        std::function<void(bool&)> transfer;
        qint64 bound;
        QString logged;
        // Attempts that one transfer makes before it fails, each of which logs one line.
        int attempts;
    };
    const Road roads[] = {
        {"post",
         [&](bool& ended) {
             // A lobby post has no callback to end it, so this road waits for a new general error
             // itself. When worstGrowth() comes to its own wait, ended is already true.
             const qsizetype before = errors.size();
             cnx.CnxLobby();
             driver->until([&] { return errors.size() > before; }, 60);
             ended = true;
         },
         16 * MiB, "Erreur de connexion : TooLarge", 1},
        {"settings",
         [&](bool& ended) {
             // Another error than TooLarge leaves ended false, so the run would last until the
             // limit of the wait.
             cnx.LoadFile(file + "settings.json", {}, [&](const QString& error) { ended = error == "TooLarge"; });
         },
         4 * MiB, ": TooLarge", 1},
        {"picture",
         [&](bool& ended) {
             // A failed picture still calls back, with an empty sprite.
             cnx.LoadPictureURL(file + "poster.jpg", [&](const Sprite& picture) { ended = !picture; });
         },
         8 * MiB, ": TooLarge", 2},
        {"excerpt",
         [&](bool& ended) { cnx.LoadAudioURL(file + "excerpt.mp3", [&](const AudioClip& clip) { ended = !clip; }); },
         16 * MiB, ": TooLarge", 2},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const qsizetype loggedBefore = log.filter(road.logged).size();
        const qint64 worst = worstGrowth(Runs, road.transfer);
        // With 20 runs, the post and the settings file must log 20 lines each, the picture and the
        // excerpt, which are tried twice, 40 each.
        EXPECT_EQ(log.filter(road.logged).size() - loggedBefore, Runs * road.attempts);
        std::cout << road.name << ": at most " << worst / MiB << " MiB above the resident memory over " << Runs
                  << " runs" << std::endl;
        EXPECT_LT(worst, GrowthPerBound * road.bound);
    }
    // Only the posts raise the general error: 20 codes for 20 runs, none from the failed files.
    EXPECT_EQ(errors, QList<int>(Runs, 9)) << "each post fails as a lost connection";
}

INSTANTIATE_TEST_SUITE_P(, TransferBounds,
                         testing::Values(Shape::Chunked, Shape::Gzip, Shape::Announced, Shape::Unannounced), shapeName);
