/*
 * Turns the command line into Options, starting from the defaults in the header and the paths that
 * the build supplies as macros. parseOptions() reads the arguments in pairs of name and value,
 * checks figures through number(), and hands what it refuses to fail(), whose exception main()
 * prints before it returns 1.
 */
#include "server/options.h"

#include <charconv>
#include <stdexcept>

namespace server {
namespace {

// The defaults quoted here are plain text: they have to be changed together with those in Options.
constexpr const char* usage = R"(usage: leitmotif-server --data-dir DIR [options]
  --data-dir DIR         where the state is kept
  --port N               port on 127.0.0.1; 0 picks a free one (default 8765)
  --house-delay SECONDS  how long house players take to play or to answer (default 3)
  --period-seconds N     ranking periods of that length, the first starting now (default: calendar weeks)
  --seed N               draws the same questions and house answers each time
  --overlay DIR          files served in place of those of the same path; an empty file means 404
  --fault-point POINT    for tests: ends the process at once, with status 70, in the first post that reaches POINT:
                         before-commit (its changes made), after-commit (committed, its answer not yet kept))";

// 31,536,000, which still fits an int, as number() needs.
constexpr int secondsInAYear = 365 * 24 * 60 * 60;

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + '\n' + usage);
}

// from_chars() accepts no leading space or plus sign and stops at the first character that is not
// a digit. The text counts as a number only if that was the string's closing zero: "80x" stops at
// the x and is refused, and so is an empty text.
int number(const std::string& text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || *end != '\0' || value < lowest || value > highest)
        fail("not a whole number in range: " + text);
    return value;
}

} // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    options.catalogue = LEITMOTIF_CATALOGUE;
    options.site = LEITMOTIF_SITE_DIR;
    options.media = LEITMOTIF_SERVED_MEDIA_DIR;
    options.translations = LEITMOTIF_TRANSLATION_TABLE;

    // Each option takes a value, hence the step of two. If a name is given twice, the last value
    // stands.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        // A name at the very end gets an empty value, which number() refuses.
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (name == "--port")
            options.port = number(value, 0, 65535);
        else if (name == "--data-dir")
            options.dataDir = value;
        else if (name == "--overlay")
            options.overlay = value;
        else if (name == "--house-delay")
            options.houseDelay = std::chrono::seconds(number(value, 0, secondsInAYear));
        else if (name == "--period-seconds")
            options.periodLength = std::chrono::seconds(number(value, 1, secondsInAYear));
        else if (name == "--fault-point" && value == "before-commit")
            options.faultPoint = FaultPoint::beforeCommit;
        else if (name == "--fault-point" && value == "after-commit")
            options.faultPoint = FaultPoint::afterCommit;
        else if (name == "--seed")
            options.seed = unsigned(number(value, 0, std::numeric_limits<int>::max()));
        else if (name == "--fault-point")
            fail("unknown fault point: " + value);
        else
            fail("unknown option " + name);
    }
    if (options.dataDir.empty())
        fail("--data-dir is required");
    return options;
}

} // namespace server
