#include "server/web/request_frame.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace server {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";
constexpr std::size_t longestChunkLine = 256;

constexpr int badRequest = 400;
constexpr int tooLarge = 413;
constexpr int uriTooLong = 414;
constexpr int headTooLarge = 431;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// Digits only: no sign, no list, no spaces inside.
std::optional<std::size_t> lengthOf(std::string_view value) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (value.empty() || !std::ranges::all_of(value, isDigit) || error != std::errc() ||
        end != value.data() + value.size())
        return std::nullopt;
    return length;
}

} // namespace

int RequestFrame::examine(std::string_view received) {
    if (_bodyStart == 0) {
        const std::size_t from = _scanned < headEnd.size() ? 0 : _scanned - headEnd.size();
        const std::size_t end = received.find(headEnd, from);
        if (end == std::string_view::npos) {
            _scanned = received.size();
            const std::size_t lineStart = received.rfind(lineEnd);
            const std::size_t partLine =
                lineStart == std::string_view::npos ? received.size() : received.size() - lineStart - 2;
            if (partLine > longestLine)
                return lineStart == std::string_view::npos ? uriTooLong : headTooLarge;
            return received.size() > longestHead ? headTooLarge : incomplete;
        }
        if (end + headEnd.size() > longestHead)
            return headTooLarge;
        if (const int refusal = examineHead(received.substr(0, end + lineEnd.size())))
            return refusal;
        _bodyStart = _scanned = end + headEnd.size();
    }
    if (_chunked)
        return examineChunks(received);
    return received.size() - _bodyStart >= _length.value_or(0) ? whole : incomplete;
}

// `head` is every line of the head, each with its end.
int RequestFrame::examineHead(std::string_view head) {
    std::size_t headers = 0;
    std::size_t lengths = 0;
    std::optional<std::string_view> coding;
    for (std::size_t start = 0; start < head.size();) {
        const std::size_t end = head.find(lineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        const bool first = start == 0;
        start = end + lineEnd.size();
        if (line.size() > longestLine)
            return first ? uriTooLong : headTooLarge;
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            return badRequest;
        if (first)
            continue;
        if (++headers > mostHeaders)
            return headTooLarge;
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        if (colon == std::string_view::npos || name.empty() || name.find_first_of(" \t") != std::string_view::npos)
            return badRequest;
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (sameWord(name, "Content-Length")) {
            _length = lengthOf(value);
            if (!_length || ++lengths > 1)
                return badRequest;
        } else if (sameWord(name, "Transfer-Encoding")) {
            if (coding || !sameWord(value, "chunked"))
                return badRequest;
            coding = value;
        }
    }
    // Both at once are how one request is smuggled inside another.
    if (coding && lengths > 0)
        return badRequest;
    _chunked = coding.has_value();
    return _length.value_or(0) > largestBody ? tooLarge : incomplete;
}

// Each chunk is a size in hexadecimal digits, perhaps extensions, its data and a line end; a size of 0 ends them, and
// the trailer fields that may follow end at an empty line.
int RequestFrame::examineChunks(std::string_view received) {
    // Chunks of a byte each would make the body six times its size.
    if (received.size() - _bodyStart > 2 * largestBody)
        return tooLarge;
    for (;;) {
        const std::size_t end = received.find(lineEnd, _scanned);
        if (end == std::string_view::npos)
            return received.size() - _scanned > std::max(longestChunkLine, longestLine) ? badRequest : incomplete;
        const std::string_view line = received.substr(_scanned, end - _scanned);
        if (_inTrailer) {
            if (line.size() > longestLine)
                return headTooLarge;
            _scanned = end + lineEnd.size();
            if (line.empty())
                return whole;
            continue;
        }
        if (line.size() > longestChunkLine)
            return badRequest;
        const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
        const std::string_view rest = trimmed(line.substr(digits));
        std::size_t size = 0;
        const std::string_view hex = line.substr(0, digits);
        const auto [stop, error] = std::from_chars(hex.data(), hex.data() + hex.size(), size, 16);
        if (digits == 0 || error != std::errc() || (!rest.empty() && rest.front() != ';'))
            return badRequest;
        if (size == 0) {
            _inTrailer = true;
            _scanned = end + lineEnd.size();
            continue;
        }
        if (size > largestBody - _chunksTaken)
            return tooLarge;
        const std::size_t dataEnd = end + lineEnd.size() + size;
        if (received.size() < dataEnd + lineEnd.size())
            return incomplete;
        if (received.substr(dataEnd, lineEnd.size()) != lineEnd)
            return badRequest;
        _chunksTaken += size;
        _scanned = dataEnd + lineEnd.size();
    }
}

} // namespace server
