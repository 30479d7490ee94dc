#pragma once

#include "server/web/request_head.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Follows one request as its bytes arrive: where its head and its body end, and whether both keep to HTTP's framing and
// to bounds that the game never comes near. Its verdict is a status: 0 while the request is incomplete, 200 once it is
// whole, or the status that refuses it. A whole request is then handed on as `judged()`, the only form in which the web
// library ever reads one.
class RequestFrame {
public:
    static constexpr std::size_t longestLine = 8 * 1024; // the request line or one header, with its end
    // Of the target before its query: the routes match paths by std::regex, which recurses on every character.
    static constexpr std::size_t longestPath = 512;
    static constexpr std::size_t longestHead = 32 * 1024;
    static constexpr std::size_t mostHeaders = 64;
    static constexpr std::size_t largestBody = 256 * 1024;

    static constexpr int incomplete = 0;
    static constexpr int whole = 200;

    // `received` is all that has arrived so far, which only grows between calls.
    int examine(std::string_view received);

    // Once whole: the request line, the fields that the server takes, the body's length and the body itself, as sent
    // whole however it was framed. Nothing that followed the request is part of it.
    std::string judged() const;

private:
    int examineHead(std::string_view head);
    int examineChunks(std::string_view received);

    std::size_t _scanned = 0; // of the head while it is incomplete, then of the chunks
    std::size_t _bodyStart = 0;
    std::optional<RequestHead> _head;
    std::string _body;
    bool _inTrailer = false;
};

} // namespace server
