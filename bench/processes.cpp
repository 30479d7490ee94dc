#include "bench.h"

#include "support/match_steps.h"
#include "support/other_game.h"
#include "support/paths.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr int StartUps = 11;
constexpr int SettlingSeconds = 5;
constexpr int IdleSeconds = 20;

QByteArray processFile(qint64 process, const QString& name) {
    return readFile(QString("/proc/%1/%2").arg(process).arg(name));
}

double residentMebibytes(qint64 process) {
    return QString(processFile(process, "status")).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

double mainThreadMilliseconds(qint64 process) {
    return processFile(process, "schedstat").split(' ').first().toDouble() / 1e6;
}

// Of all its threads.
double processorSeconds(qint64 process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_t(process), &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("The process has ended");
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

// One of the programs in subjects/, left running once it has drawn a given scene.
class Subject {
public:
    Subject(const QString& program, const QStringList& arguments, const QByteArray& scene,
            const QString& cacheHome = {}) {
        if (!cacheHome.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CACHE_HOME", cacheHome);
            _process.setProcessEnvironment(environment);
        }
        QElapsedTimer sinceStart;
        sinceStart.start();
        _process.start(buildPath(program), arguments);
        while (_process.readLine().trimmed() != scene)
            if (!_process.canReadLine() && !_process.waitForReadyRead())
                throw std::runtime_error(scene.toStdString() + " was never drawn");
        _elapsed = double(sinceStart.nsecsElapsed()) / 1e6;
        _worked = mainThreadMilliseconds(id());
    }
    ~Subject() {
        _process.kill();
        _process.waitForFinished();
    }

    qint64 id() const { return _process.processId(); }
    double startUpMilliseconds(const Bench& bench) const { return bench.processorTime ? _worked : _elapsed; }

private:
    QProcess _process;
    double _elapsed = 0;
    double _worked = 0;
};

Subject bareWindow() {
    return {"leitmotif-bench-bare", {}, "Bare"};
}

// In the benchmark's own cache folder, unless given another.
Subject realGame(const Bench& bench, const QString& dataDir, const QByteArray& scene, const QString& cacheHome = {}) {
    return {"leitmotif-bench-game", {"--server", bench.server.url(), "--data-dir", dataDir}, scene, cacheHome};
}

QString comparison(double first, double second, const QString& unit) {
    return QString("%1 against %2 %3").arg(first, 0, 'f', 0).arg(second, 0, 'f', 0).arg(unit);
}

// Takes whichever way on the screen offers, until the last answer of a turn is given.
void playNextMatch(OtherGame& game) {
    for (int attempts = 0; game.send("until answer 0.7").at("ok") != true; ++attempts) {
        if (attempts > 100)
            throw std::runtime_error("No way leads to another match: " + game.send("see").dump());
        for (const QString way : {"closeAd", "firstButton", "Next", "SelectPlaylist", "gamePanel"})
            if (game.send("tap " + way).at("ok") == true)
                break;
    }
    playTurn(game);
}

} // namespace

// A player who comes back finds the art of the first screen drawn; a new one has the game draw it first.
void measureStartUp(Bench& bench) {
    {
        // The art is written on a thread of its own: the first run is given time to finish before it is stopped.
        const QTemporaryDir dataDir;
        const Subject first = realGame(bench, dataDir.path(), "LoadingLogin");
        QThread::sleep(1);
    }
    Samples bare;
    Samples warm;
    Samples cold;
    for (int run = 0; run < StartUps; ++run) {
        const QTemporaryDir dataDir;
        const QTemporaryDir newPlayersData;
        const QTemporaryDir emptyCache;
        bare.add(bareWindow().startUpMilliseconds(bench));
        warm.add(realGame(bench, dataDir.path(), "LoadingLogin").startUpMilliseconds(bench));
        cold.add(realGame(bench, newPlayersData.path(), "LoadingLogin", emptyCache.path()).startUpMilliseconds(bench));
    }
    const QString detail = QString("ms, medians of %1").arg(StartUps);
    bench.report.add("process start to the login screen, against the bare window", warm.median() / bare.median(), 2.5,
                     "times", comparison(warm.median(), bare.median(), detail));
    bench.report.add("a new player's first start, with no art kept, against the bare window",
                     cold.median() / bare.median(), 3, "times", comparison(cold.median(), bare.median(), detail));
}

void measureIdleLobby(Bench& bench) {
    // A player with an account is logged in without a tap.
    const QString dataDir = bench.folder.filePath("idle");
    OtherGame(bench.server.url(), dataDir).registerAccount("idle@example.org");

    const Subject bare = bareWindow();
    const Subject game = realGame(bench, dataDir, "Lobby");
    QThread::sleep(SettlingSeconds);
    const double before = processorSeconds(game.id());
    QThread::sleep(IdleSeconds);
    const double used = processorSeconds(game.id()) - before;

    const double gameMemory = residentMebibytes(game.id());
    const double bareMemory = residentMebibytes(bare.id());
    bench.report.add("resident memory in the lobby, against the bare window", gameMemory / bareMemory, 2.5, "times",
                     comparison(gameMemory, bareMemory, "MiB"));
    bench.report.add("processor use in an idle lobby", 100 * used / IdleSeconds, 2, "%",
                     QString("of a core, over %1 s").arg(IdleSeconds));
    bench.report.add("web view loaded by then", double(processFile(game.id(), "maps").count("WebEngine")), 0,
                     "mappings");
}

void measureMemoryGrowth(Bench& bench) {
    OtherGame game(bench.server.url(), bench.folder.filePath("growth"));
    game.registerAccount("growth@example.org");
    const auto memoryAfter = [&](int moreMatches) {
        for (int match = 0; match < moreMatches; ++match)
            playNextMatch(game);
        return residentMebibytes(game.processId());
    };
    const double early = memoryAfter(10);
    const double late = memoryAfter(90);
    bench.report.add("memory growth from 10 matches to 100", 100 * (late / early - 1), 10, "%",
                     comparison(late, early, "MiB, on the stepped clock"));
}
