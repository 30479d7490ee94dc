/*
 * Finds where a request ends in a buffer that grows between calls, in two stages. While
 * `_bodyStart` is 0 the head is sought, and once complete it goes to judgeHead; after that the
 * body is measured by its declared length or taken chunk by chunk into `_body`. The positions kept
 * between calls are offsets into the buffer, so each call must pass the same bytes again with the
 * new ones behind them. judged() builds its text from `_head` and `_body`, and may be called only
 * after the verdict `whole`.
 */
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

// A chunk's size line ends only where its CR LF is: a bare LF inside would end it earlier for another parser.
bool hasControl(std::string_view line) {
    // The cast keeps bytes above 0x7f, negative where char is signed, from counting as control
    // characters.
    return std::ranges::any_of(line, [](char letter) {
        return (static_cast<unsigned char>(letter) < ' ' && letter != '\t') || letter == '\x7f';
    });
}

} // namespace

int RequestFrame::examine(std::string_view received) {
    if (_bodyStart == 0) {
        // Steps back over the last four bytes, as the empty line may be split between two calls.
        // With 100 bytes scanned that end in CR LF CR, the search restarts at 96 and finds the end
        // at 97 once the LF comes.
        const std::size_t from = _scanned < headEnd.size() ? 0 : _scanned - headEnd.size();
        const std::size_t end = received.find(headEnd, from);
        if (end == std::string_view::npos) {
            _scanned = received.size();
            const std::size_t lineStart = received.rfind(lineEnd);
            // Length of the last line so far, still without its end. Too long a line is thus
            // refused before it is complete: with 414 if it is the request line, with 431 if a
            // header.
            const std::size_t partLine =
                lineStart == std::string_view::npos ? received.size() : received.size() - lineStart - 2;
            // Its CR may have come, not yet its LF.
            if (partLine >= longestLine)
                return lineStart == std::string_view::npos ? uriTooLong : headTooLarge;
            return received.size() > longestHead ? headTooLarge : incomplete;
        }
        if (end + headEnd.size() > longestHead)
            return headTooLarge;
        // The last header keeps its CR LF but the empty line is left out, since judgeHead would
        // refuse it as a field without a colon. A result of 0 means to go on to the body.
        if (const int refusal = examineHead(received.substr(0, end + lineEnd.size())))
            return refusal;
        _bodyStart = _scanned = end + headEnd.size();
    }
    if (_head->chunked)
        return examineChunks(received);
    // Without a declared length the body is empty, so a GET is whole as soon as its head is.
    const std::size_t length = _head->length.value_or(0);
    if (received.size() - _bodyStart < length)
        return incomplete;
    _body = received.substr(_bodyStart, length);
    return whole;
}

int RequestFrame::examineHead(std::string_view head) {
    auto judged = judgeHead(head, {.longestLine = longestLine, .longestPath = longestPath, .mostFields = mostHeaders});
    if (const int* refusal = std::get_if<int>(&judged))
        return *refusal;
    _head = std::move(std::get<RequestHead>(judged));
    // Refused on the declared length alone, before the body is waited for: 262144 bytes pass,
    // 262145 do not.
    return _head->length.value_or(0) > largestBody ? tooLarge : incomplete;
}

// Each chunk is a size in hexadecimal digits, perhaps extensions, its data and a line end; a size of 0 ends them, and
// the trailer fields that may follow, which nothing reads, end at an empty line.
int RequestFrame::examineChunks(std::string_view received) {
    // Chunks of a byte each would make the body six times its size.
    if (received.size() - _bodyStart > 2 * largestBody)
        return tooLarge;
    // Each pass starts at `_scanned`, the start of a line, which moves only past what is
    // completely taken, so an incomplete chunk is read afresh next time and never appended twice.
    // For "5\r\nhello\r\n0\r\n\r\n" it goes from 0 to 10, then 13, where the empty line ends the
    // body.
    for (;;) {
        const std::size_t end = received.find(lineEnd, _scanned);
        if (end == std::string_view::npos)
            return received.size() - _scanned >= std::max(longestChunkLine, longestLine) ? badRequest : incomplete;
        const std::string_view line = received.substr(_scanned, end - _scanned);
        if (hasControl(line))
            return badRequest;
        if (_inTrailer) {
            if (line.size() + lineEnd.size() > longestLine)
                return headTooLarge;
            _scanned = end + lineEnd.size();
            if (line.empty())
                return whole;
            if (line.find(':') == std::string_view::npos)
                return badRequest;
            continue;
        }
        if (line.size() > longestChunkLine)
            return badRequest;
        const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
        const std::string_view rest = line.substr(digits);
        std::size_t size = 0;
        const std::string_view hex = line.substr(0, digits);
        const auto [stop, error] = std::from_chars(hex.data(), hex.data() + hex.size(), size, 16);
        const std::size_t extension = rest.find_first_not_of(" \t");
        // After the digits come blanks, then nothing or a semicolon: "5 ;x" is a size of 5, while
        // "5 x" and "0x10" are refused. A size too big for the type is an error of from_chars,
        // hence 400.
        if (digits == 0 || error != std::errc() || (extension != std::string_view::npos && rest[extension] != ';'))
            return badRequest;
        if (size == 0) {
            _inTrailer = true;
            _scanned = end + lineEnd.size();
            continue;
        }
        // Subtracted rather than added, as a huge size would wrap round; `_body` never exceeds the
        // bound. This also keeps the sum for `dataEnd` small.
        if (size > largestBody - _body.size())
            return tooLarge;
        const std::size_t dataEnd = end + lineEnd.size() + size;
        if (received.size() < dataEnd + lineEnd.size())
            return incomplete;
        if (received.substr(dataEnd, lineEnd.size()) != lineEnd)
            return badRequest;
        _body.append(received.substr(end + lineEnd.size(), size));
        _scanned = dataEnd + lineEnd.size();
    }
}

std::string RequestFrame::judged() const {
    std::string request = _head->method + ' ' + _head->target + ' ' + _head->version + "\r\n" + _head->fields;
    // The length is counted from the body gathered, so a chunked "hello" goes on with a
    // Content-Length of 5. An empty POST still states 0.
    if (_head->method == "POST")
        request += "Content-Length: " + std::to_string(_body.size()) + "\r\n";
    return request + "\r\n" + _body;
}

} // namespace server
