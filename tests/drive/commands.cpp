/*
 * Turns one line of text into a call on the Driver and its outcome into JSON. runCommand() wraps
 * the line in Words, looks word 0 up in the table and passes the entry an answer that already says
 * ok, which only see and opened extend. A Driver::Failure, from a bad argument or from the driver
 * itself, becomes an answer with the reason; other exceptions go on to the caller.
 */
#include "drive/commands.h"

#include "drive/driver.h"

#include <cmath>
#include <map>

namespace {

// The words of a command line; word 0 is the command.
struct Words {
    QString line;

    // A word past the end comes back empty, which number() takes as an argument left out.
    QString word(int index) const { return line.section(' ', index, index, QString::SectionSkipEmpty); }
    // Keeps the spaces inside the text, so "shot a b.png" yields "a b.png".
    QString rest(int index) const { return line.section(' ', index, -1); }

    double number(int index, std::optional<double> fallback = {}) const {
        if (fallback && word(index).isEmpty())
            return *fallback;
        bool ok = false;
        const double value = word(index).toDouble(&ok);
        // Written as a negated "less than" so that NaN is refused too. The bound also keeps the
        // conversion to int in "tap" within range.
        if (!ok || !(std::abs(value) < 1e9))
            throw Driver::Failure(QString("Argument %1 must be a number").arg(index));
        return value;
    }
};

void see(Driver& driver, const Words&, Json& answer) {
    answer["scene"] = driver.scene();
    Json& items = answer["items"] = Json::array();
    for (const SeenItem& seen : driver.see()) {
        const QRect rect = seen.rect.toRect();
        items.push_back({{"name", seen.name},
                         {"text", seen.text},
                         {"button", seen.button},
                         {"enabled", seen.enabled},
                         {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}}});
    }
}

void opened(Driver& driver, const Words&, Json& answer) {
    answer["urls"] = std::vector(driver.opened().begin(), driver.opened().end());
}

// The entries are plain function pointers, so a lambda here cannot capture anything; it works from
// the driver and the words alone.
const std::map<QString, void (*)(Driver&, const Words&, Json&)> commands = {
    {"see", see},
    {"opened", opened},
    {"tap", [](Driver& d, const Words& w, Json&) { d.tap(w.word(1), int(w.number(2, 0))); }},
    {"tap-at", [](Driver& d, const Words& w, Json&) { d.tapAt(QPointF(w.number(1), w.number(2))); }},
    {"drag", [](Driver& d, const Words& w, Json&) { d.drag(w.word(1), QPointF(w.number(2), w.number(3))); }},
    {"back", [](Driver& d, const Words&, Json&) { d.back(); }},
    {"type", [](Driver& d, const Words& w, Json&) { d.type(w.word(1), w.rest(2)); }},
    {"wait", [](Driver& d, const Words& w, Json&) { d.wait(w.number(1)); }},
    {"until", [](Driver& d, const Words& w, Json&) { d.until(w.word(1), w.number(2, Driver::DefaultPatience)); }},
    {"suspend", [](Driver& d, const Words& w, Json&) { d.suspend(w.number(1)); }},
    {"shot", [](Driver& d, const Words& w, Json&) { d.shot(w.rest(1)); }},
};

} // namespace

Json runCommand(Driver& driver, const QString& line) {
    const Words words{line};
    try {
        const auto command = commands.find(words.word(0));
        if (command == commands.end())
            throw Driver::Failure("Unknown command " + words.word(0));
        Json answer = {{"ok", true}};
        command->second(driver, words, answer);
        return answer;
    } catch (const Driver::Failure& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}
