/*
 * Renders note text to audio from the command line: one file of notes to one sound, or each tune
 * of a catalogue to an MP3 named by its key, shared out among four threads.
 */
#include "server/catalogue/catalogue.h"
#include "server/renderer/recording.h"

#include <atomic>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

namespace {

using std::filesystem::path;

renderer::Score parse(const std::string& name, const std::string& text) {
    try {
        return renderer::parseNoteText(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

void renderSound(const path& source, const path& output) {
    std::ostringstream text;
    text << std::ifstream(source).rdbuf();
    renderer::recordSound(parse(source.string(), text.str()), output);
}

void renderExcerpts(const path& source, const path& folder) {
    const server::Catalogue catalogue(source);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each next++ hands out an index once, so no two threads take the same tune.
        for (std::size_t i = next++; i < catalogue.tunes().size(); i = next++) {
            const server::Tune& tune = catalogue.tunes()[i];
            renderer::recordExcerpt(parse(tune.key, tune.notes), server::Catalogue::excerptSeconds,
                                    folder / (tune.key + ".mp3"));
        }
    };
    std::future<void> workers[4];
    // Without launch::async, the work could be put off until get() and run one after another.
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // get() rethrows what a worker threw. The remaining futures then wait in their destructors,
    // before `next` and `catalogue` go.
    for (auto& worker : workers)
        worker.get();
}

} // namespace

int main(int argc, char** argv) try {
    // Any other number of arguments leads to the usage text before argv[2] is read.
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode == "sound")
        renderSound(argv[2], argv[3]);
    else if (mode == "excerpts")
        renderExcerpts(argv[2], argv[3]);
    else
        throw std::runtime_error("usage: leitmotif-render-audio (sound NOTES OGG | excerpts CATALOGUE FOLDER)");
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
