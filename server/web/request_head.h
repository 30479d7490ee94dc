#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace server {

// A request's head as the server takes it: only the methods, targets and fields that the game and a browser reading
// the server's pages send, each in the one form that the web library reads in only one way.
struct RequestHead {
    std::string method;
    std::string target;
    std::string version;
    // The fields handed on, each "Name: value" and its line end, in a fixed order. The body's own are not among them.
    std::string fields;
    std::optional<std::size_t> length; // of a body sent whole
    bool chunked = false;

    bool hasBody() const { return chunked || length.value_or(0) > 0; }
};

// The field under which the one range of bytes asked for is handed on, as `bytes=FIRST-`, `bytes=FIRST-LAST` with
// FIRST <= LAST, or `bytes=-SUFFIX` with SUFFIX > 0. The library never sees a `Range`, which it would answer with a
// part past the end and the wrong refusal; the file server alone answers it.
inline constexpr std::string_view rangeField = "Byte-Range";

// `head` is every line of the head, each with its end. Gives the head, or the status that refuses it.
struct HeadBounds {
    std::size_t longestLine;
    std::size_t longestPath;
    std::size_t mostFields;
};

std::variant<RequestHead, int> judgeHead(std::string_view head, const HeadBounds& bounds);

} // namespace server
