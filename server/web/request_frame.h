#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace server {

// Follows one request as its bytes arrive: where its head and its body end, and whether both keep to HTTP's framing and
// to bounds that the game never comes near. Its verdict is a status: 0 while the request is incomplete, 200 once it is
// whole, or the status that refuses it.
class RequestFrame {
public:
    static constexpr std::size_t longestLine = 8 * 1024; // the request line or one header
    static constexpr std::size_t longestHead = 32 * 1024;
    static constexpr std::size_t mostHeaders = 64;
    static constexpr std::size_t largestBody = 256 * 1024;

    static constexpr int incomplete = 0;
    static constexpr int whole = 200;

    // `received` is all that has arrived so far, which only grows between calls.
    int examine(std::string_view received);

private:
    int examineHead(std::string_view head);
    int examineChunks(std::string_view received);

    std::size_t _scanned = 0; // of the head while it is incomplete, then of the chunks
    std::size_t _bodyStart = 0;
    std::optional<std::size_t> _length; // of a body sent whole
    bool _chunked = false;
    bool _inTrailer = false;
    std::size_t _chunksTaken = 0;
};

} // namespace server
