#include "bench.h"
#include "session.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

constexpr std::pair<const char*, void (*)(Bench&)> inOwnProcesses[] = {
    {"start", measureStartUp},
    {"idle", measureIdleLobby},
    {"growth", measureMemoryGrowth},
    {"server", measureServer},
    {"server", measureServerWithLongHistories},
    {"server", measureServerUnderAttack},
    {"link", measureSlowLink},
};

// Scene changes come first, while every scene is still new to the process.
constexpr std::pair<const char*, void (*)(Bench&, Session&)> inSession[] = {
    {"scenes", measureSceneChanges},
    {"quiz", measureQuiz},
    {"sound", measureFirstSound},
    {"lists", measureLists},
};

void measure(Bench& bench, const QStringList& chosen) {
    const auto wanted = [&](const char* name) { return chosen.isEmpty() || chosen.contains(name); };
    bench.server.changeSettings({{"Interstitials", {{"enableModule", false}}}});
    bench.server.start();
    for (const auto& [name, run] : inOwnProcesses)
        if (wanted(name))
            run(bench);

    std::optional<Session> session;
    for (const auto& [name, run] : inSession)
        if (wanted(name))
            run(bench, session ? *session : session.emplace(bench));
}

QString conditions(const Bench& bench) {
    const QSize window = LaunchOptions().size;
    return QString("Platform %1, %2 renderer, window %3x%4, %5.")
        .arg(QGuiApplication::platformName(), qEnvironmentVariable("QT_QUICK_BACKEND", "hardware"))
        .arg(window.width())
        .arg(window.height())
        .arg(bench.processorTime ? "processor time" : "elapsed time");
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("no_proxy", "*");
    Driver::prepareProcess();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"processor-time", "Count the processor time of the main thread instead of the time that passes."},
        {"verbose", "List every scene change and every slow frame."},
    });
    parser.addPositionalArgument(
        "measures", "Some of start, idle, growth, server, link, scenes, quiz, sound, lists; all by default.");
    parser.process(application);

    try {
        Bench bench;
        // Whatever the runs draw is kept in the benchmark's folder, never in the player's cache, which would then
        // decide what the runs find.
        qputenv("XDG_CACHE_HOME", bench.folder.filePath("cache").toUtf8());
        bench.processorTime = parser.isSet("processor-time");
        bench.verbose = parser.isSet("verbose");
        measure(bench, parser.positionalArguments());
        std::cout << conditions(bench).toStdString() << "\n\n" << bench.report.table().toStdString() << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "The benchmark could not finish: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
