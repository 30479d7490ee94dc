/*
 * Opens libcurl at run time and fills a table of its functions, once, on the first get(). A
 * library that cannot be used, or an option refused through insist(), ends the process in stop().
 */
#include "platform/http/http_library.h"

#include "platform/device/console.h"
#include "platform/device/shared_library.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The soname of libcurl 7.x and 8.x.
constexpr auto CurlSoname = "libcurl.so.4";

// The status with which the loader ends a program whose library is missing.
constexpr int LibraryMissing = 127;

constexpr auto Expected = "libcurl 7.85 or later";

[[noreturn]] void stop(const std::string& failure) {
    Console::error(QString::fromStdString("The game cannot make a transfer and stops: " + failure));
    // _Exit runs no exit handlers and need not flush streams, so the message is flushed first.
    std::fflush(nullptr);
    std::_Exit(LibraryMissing);
}

HttpLibrary load() {
    HttpLibrary library;
    SharedLibrary shared(CurlSoname);
// For easy_init this looks up "curl_easy_init" and fills library.easy_init.
#define HTTP_FIND(name) shared.find(library.name, "curl_" #name);
    HTTP_FUNCTIONS(HTTP_FIND)
#undef HTTP_FIND
    if (const std::string failure = shared.failure(Expected); !failure.empty())
        stop(failure);
    library.path = shared.path();
    return library;
}

} // namespace

void HttpLibrary::insist(bool accepted, const char* option) {
    if (!accepted)
        stop(get().path + " is no " + Expected + ": it refuses " + option);
}

const HttpLibrary& HttpLibrary::get() {
    // Initialised once, even if several threads make the first call.
    static const HttpLibrary library = load();
    return library;
}
