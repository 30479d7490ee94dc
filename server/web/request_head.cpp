/*
 * Judges the head of a request line by line and rebuilds it from the few fields that are let
 * through. judgeHead splits the text, has judgeRequestLine check the first line, and sorts the
 * fields into framing, taken and ignored ones. Once all are read, judgeBody weighs the method
 * against the body and writes the fields to hand on. The helpers that judge return 0 to go on or
 * the status that refuses the request. The taken values are views into the caller's text until
 * judgeBody copies them.
 */
#include "server/web/request_head.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace server {
namespace {

constexpr std::string_view lineEnd = "\r\n";

constexpr int badRequest = 400;
constexpr int lengthRequired = 411;
constexpr int uriTooLong = 414;
constexpr int unsupportedType = 415;
constexpr int headTooLarge = 431;
constexpr int notImplemented = 501;
constexpr int versionNotSupported = 505;

// The fields that the routes or the library read, which are the only ones handed on.
enum Taken : std::size_t { host, acceptLanguage, acceptEncoding, contentType, range, takenCount };
// In the order of `Taken`: the place of a name here is the index of its slot, so both must change
// together.
constexpr std::array<std::string_view, takenCount> takenNames{"Host", "Accept-Language", "Accept-Encoding",
                                                              "Content-Type", "Range"};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone gives an empty view; without this test substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Ignores case, and words of different lengths are never the same.
bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool isTokenLetter(char letter) {
    // The cast is needed because isalnum is undefined for negative values. Blanks and colons are
    // not among these letters, so a name followed by a space is refused.
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

// Digits only: no sign, no list, no spaces inside.
std::optional<std::size_t> numberOf(std::string_view value) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops quietly at the first character that is not a digit, so the end is compared
    // too: "5,5" and "5 5" are refused, as are an empty value and a number that overflows.
    if (value.empty() || !std::ranges::all_of(value, isDigit) || error != std::errc() ||
        end != value.data() + value.size())
        return std::nullopt;
    return number;
}

// The library decodes percent signs in every value, and nothing that the game sends in these holds one.
bool isPlain(std::string_view value) {
    return std::ranges::all_of(value, [](char letter) { return letter >= ' ' && letter <= '~' && letter != '%'; });
}

// A path from the root and perhaps one query: the library splits the target at each '?'.
bool isOriginForm(std::string_view target) {
    // "/a?b=1" passes; "*", a full address with its scheme, and a target with a fragment do not.
    // Control characters and bytes outside ASCII are refused as well.
    return target.starts_with('/') && std::ranges::count(target, '?') <= 1 &&
           std::ranges::all_of(target, [](char letter) { return letter > ' ' && letter <= '~' && letter != '#'; });
}

int judgeRequestLine(std::string_view line, RequestHead& head) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    // Exactly two spaces are allowed. In "GET /a HTTP/1.1" they stand at 3 and 6, which gives the
    // target two characters from 4 and the version from 7.
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
        return badRequest;
    head.method = line.substr(0, first);
    head.target = line.substr(first + 1, second - first - 1);
    head.version = line.substr(second + 1);
    const std::string_view version = head.version;
    // The form of the version is checked before its number, so "HTTP/x" gets 400 while a
    // well-formed "HTTP/2.0" gets 505 below.
    if (head.method.empty() || !std::ranges::all_of(head.method, isTokenLetter) || !isOriginForm(head.target) ||
        version.size() != 8 || !version.starts_with("HTTP/") || !isDigit(version[5]) || version[6] != '.' ||
        !isDigit(version[7]))
        return badRequest;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return versionNotSupported;
    // Methods are compared with their case, so "get" is a valid token but gets 501.
    return head.method == "GET" || head.method == "HEAD" || head.method == "POST" ? 0 : notImplemented;
}

// The answer may come compressed with gzip, which the game reads, and with nothing else.
bool acceptsGzip(std::string_view value) {
    // In "br, gzip;q=0.5" the first item is passed over and the second decides. The step past the
    // comma takes `start` beyond the size after the last item, which ends the loop even for an
    // empty value.
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t end = std::min(value.find(',', start), value.size());
        const std::string_view item = value.substr(start, end - start);
        start = end + 1;
        const std::size_t semicolon = std::min(item.find(';'), item.size());
        if (!sameWord(trimmed(item.substr(0, semicolon)), "gzip"))
            continue;
        const std::string_view parameters = item.substr(semicolon);
        const std::size_t weight = parameters.find("q=");
        // A weight made only of zeros and dots, such as "0" or "0.000", means that gzip is
        // refused; 0.5 has another digit and accepts it. Without a weight it is accepted.
        return weight == std::string_view::npos || !std::ranges::all_of(trimmed(parameters.substr(weight + 2)),
                                                                        [](char c) { return c == '0' || c == '.'; });
    }
    return false;
}

// One range of bytes, or none: the answer is then whole, which a client must take in place of the parts it asked for.
std::optional<std::string> oneRange(std::string_view value) {
    constexpr std::string_view unit = "bytes=";
    // An unusable range is no reason to refuse the request: the caller just leaves the field out.
    if (value.size() <= unit.size() || !sameWord(value.substr(0, unit.size()), unit))
        return std::nullopt;
    const std::string_view bounds = trimmed(value.substr(unit.size()));
    const std::size_t dash = bounds.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::string_view from = bounds.substr(0, dash);
    const std::string_view to = bounds.substr(dash + 1);
    // Eighteen digits fit in a 64-bit integer, signed or not, so no bound handed on can overflow
    // one.
    const auto number = [](std::string_view digits) { return digits.size() > 18 ? std::nullopt : numberOf(digits); };
    const auto first = number(from);
    const auto last = number(to);
    // "-500" asks for the last 500 bytes and must not be 0; "100-" runs to the end; "0-99" must
    // not go backwards. In "0-1,5-6" everything after the first dash is the upper bound, which is
    // not a number, so a list is refused.
    const bool valid = from.empty() ? last && *last > 0 : first && (to.empty() || (last && *first <= *last));
    return valid ? std::optional("bytes=" + std::string(bounds)) : std::nullopt;
}

bool isForm(std::string_view type) {
    // Parameters such as a charset are ignored. Without a semicolon substr takes the whole value.
    return sameWord(trimmed(type.substr(0, type.find(';'))), "application/x-www-form-urlencoded");
}

// What a method allows of a body, and the fields handed on in the form that they are read.
int judgeBody(RequestHead& head, const std::array<std::optional<std::string_view>, takenCount>& taken) {
    const bool isPost = head.method == "POST";
    if (!isPost && head.hasBody())
        return badRequest;
    // A POST must say how its body is framed, even an empty one, by a length or by chunks.
    if (isPost && !head.chunked && !head.length)
        return lengthRequired;
    // A type that is given must be that of a form, even with no body; a missing type passes only
    // when there is no body.
    if (isPost && (taken[contentType] ? !isForm(*taken[contentType]) : head.hasBody()))
        return unsupportedType;
    for (const Taken field : {host, acceptLanguage})
        if (taken[field])
            head.fields += std::string(takenNames[field]) + ": " + std::string(*taken[field]) + "\r\n";
    // Written as a fixed value, so that the client's own list and weights go no further.
    if (taken[acceptEncoding] && acceptsGzip(*taken[acceptEncoding]))
        head.fields += "Accept-Encoding: gzip\r\n";
    // Stated for each POST, even when the client gave no type because its body is empty.
    if (isPost)
        head.fields += "Content-Type: application/x-www-form-urlencoded\r\n";
    // Only a GET keeps its range; for HEAD and POST it is dropped without a refusal.
    if (const auto part = head.method == "GET" && taken[range] ? oneRange(*taken[range]) : std::nullopt)
        head.fields += std::string(rangeField) + ": " + *part + "\r\n";
    return 0;
}

} // namespace

std::variant<RequestHead, int> judgeHead(std::string_view head, const HeadBounds& bounds) {
    RequestHead judged;
    std::size_t fields = 0;
    std::size_t lengths = 0;
    std::optional<std::string_view> coding;
    std::array<std::optional<std::string_view>, takenCount> taken;
    for (std::size_t start = 0; start < head.size();) {
        // The head must end with a CR LF, so that each line, the last included, finds its end
        // here.
        const std::size_t end = head.find(lineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        const bool first = start == 0;
        start = end + lineEnd.size();
        if (line.size() + lineEnd.size() > bounds.longestLine)
            return first ? uriTooLong : headTooLarge;
        // The length of 3 is spelled out because the view would otherwise stop before the NUL. A
        // line holds no CR LF pair by now, but may still hold either one alone.
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            return badRequest;
        if (first) {
            if (const int refusal = judgeRequestLine(line, judged))
                return refusal;
            // Only the path counts, not the query. Without a '?' find gives npos, and the minimum
            // is then the whole target.
            if (std::min(judged.target.find('?'), judged.target.size()) > bounds.longestPath)
                return uriTooLong;
            continue;
        }
        // Fields that are later ignored count too, so the bound holds for all that was sent.
        if (++fields > bounds.mostFields)
            return headTooLarge;
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        // A line that starts with a blank, the old way to continue the field above, is refused
        // here, since a blank is no token letter.
        if (colon == std::string_view::npos || name.empty() || !std::ranges::all_of(name, isTokenLetter))
            return badRequest;
        const std::string_view value = trimmed(line.substr(colon + 1));
        const auto known =
            std::ranges::find_if(takenNames, [&](std::string_view taken) { return sameWord(name, taken); });
        if (sameWord(name, "Content-Length")) {
            judged.length = numberOf(value);
            // A second length is refused even when it equals the first.
            if (!judged.length || ++lengths > 1)
                return badRequest;
        } else if (sameWord(name, "Transfer-Encoding")) {
            // Only a single "chunked" is accepted: "gzip, chunked" or a second such field gets
            // 400.
            if (coding || !sameWord(value, "chunked"))
                return badRequest;
            coding = value;
        } else if (sameWord(name, "Content-Encoding")) {
            return unsupportedType; // the library would inflate it without a bound
        } else if (known != takenNames.end()) {
            std::optional<std::string_view>& slot = taken[static_cast<std::size_t>(known - takenNames.begin())];
            // A repeated field is refused rather than joined or overwritten, so it is never in
            // doubt which value counts. A name that matches none of these branches is passed over.
            if (slot || !isPlain(value))
                return badRequest;
            slot = value;
        }
    }
    // Both at once are how one request is smuggled inside another.
    if (coding && lengths > 0)
        return badRequest;
    judged.chunked = coding.has_value();
    if (const int refusal = judgeBody(judged, taken))
        return refusal;
    return judged;
}

} // namespace server
