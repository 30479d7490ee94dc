/*
 * Opens regular files for shared reading, and keeps for each thread the innermost living
 * RestTaker, as a stack linked through _outer: takers must end in reverse order, on the thread
 * that made them.
 */
#include "server/web/file_rest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {
namespace {

thread_local RestTaker* taker = nullptr;

} // namespace

std::shared_ptr<const OpenFile> OpenFile::open(const char* path) {
    // O_NONBLOCK keeps a named pipe from blocking the open until fstat can reject it.
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (descriptor < 0)
        return nullptr;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::make_shared<const OpenFile>(descriptor, static_cast<std::uint64_t>(status.st_size));
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

RestTaker::RestTaker() : _outer(taker) {
    taker = this;
}

RestTaker::~RestTaker() {
    taker = _outer;
}

RestTaker* RestTaker::ofThisThread() {
    return taker;
}

} // namespace server
