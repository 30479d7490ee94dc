#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace server {

// A file open for reading, shared by the answers that send it, which read it a piece at a time and never hold it whole.
class OpenFile {
public:
    // Null unless it is a regular file that could be opened.
    static std::shared_ptr<const OpenFile> open(const char* path);

    explicit OpenFile(int descriptor, std::uint64_t size) : _descriptor(descriptor), _size(size) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    int descriptor() const { return _descriptor; }
    std::uint64_t size() const { return _size; } // as it was when opened

private:
    int _descriptor;
    std::uint64_t _size;
};

// How much of a file is read at once to be sent.
inline constexpr std::size_t filePieceSize = 64 * 1024;

// The bytes of a file that an answer has still to send, from `next` up to `end`.
struct FileRest {
    std::shared_ptr<const OpenFile> file;
    std::uint64_t next = 0;
    std::uint64_t end = 0;
};

// Whoever writes answers on this thread and may take over the rest of a file's body, once the peer has stopped taking
// bytes at once, to send it later; so a worker never reads more of a file than one piece past what the peer has taken.
class RestTaker {
public:
    // While it lives, it is the taker of this thread.
    RestTaker();
    RestTaker(const RestTaker&) = delete;
    RestTaker& operator=(const RestTaker&) = delete;
    virtual ~RestTaker();

    // Null where nobody takes over a body, which is then written whole.
    static RestTaker* ofThisThread();

    virtual bool isHoldingBack() const = 0;
    virtual void take(FileRest rest) = 0;

private:
    RestTaker* _outer;
};

} // namespace server
