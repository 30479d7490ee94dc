/*
 * Checks the texts that players send and cuts them by character, not by byte. Most checks are one
 * pattern that must fit the whole text; names and dates add rules that a pattern cannot express.
 */
#include "server/api/validation.h"

#include "server/api/names.h"
#include "server/game/calendar.h"

#include <algorithm>
#include <regex>

namespace server {
namespace {

// In UTF-8 the later bytes of a character look like 10xxxxxx: of C3 A9, just C3 counts.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// std::regex recurses on every character, so long texts are turned away first.
bool matches(const std::string& text, const char* pattern) {
    return text.size() <= 254 && std::regex_match(text, std::regex(pattern));
}

} // namespace

std::size_t characterCount(const std::string& text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    // Stops at the first byte of character count + 1, so no character is split. A shorter text is
    // kept whole.
    return {text.begin(),
            std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && ++seen > count; })};
}

bool isEmail(const std::string& text) {
    return matches(text, R"([^@\s]+@[^@\s]+\.[^@\s]+)");
}

bool isPasswordDigest(const std::string& text) {
    return matches(text, "[0-9a-f]{40}");
}

bool isPlayerName(const std::string& text) {
    return characterCount(text) <= longestPlayerName && matches(text, R"([^\x00-\x20][^\x00-\x1f]*)") &&
           !holdsForbiddenCharacter(text) && showsSomething(text) && !readsLikeHouseName(text);
}

bool isPastDate(const std::string& text) {
    using namespace std::chrono;
    if (!matches(text, R"([1-9]\d{3}-\d\d-\d\d)"))
        return false;
    // stoi() stops at the dash: for "1990-05-17" the fields are 1990, 5 and 17.
    const auto field = [&](std::size_t at) { return std::stoi(text.substr(at)); };
    // ok() refuses days such as 30 February. Comparing as text needs formatTime() to start with
    // the same layout.
    return (year(field(0)) / field(5) / field(8)).ok() && text <= formatTime(now());
}

bool isCountryCode(const std::string& text) {
    return matches(text, "[A-Z]{2}");
}

bool isFacebookId(const std::string& text) {
    return text != "0" && matches(text, R"(\d{1,32})");
}

Language languageOf(const std::string& code) {
    return code == "fr" || code == "FR" ? Language::French : Language::English;
}

} // namespace server
