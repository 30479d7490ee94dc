// Stands in for a libcurl that refuses one option, named by number in REFUSED_EASY_OPTION or REFUSED_MULTI_OPTION, and
// takes every other one without doing anything: no transfer ever ends, so that only the refusal can stop the game.
#include <curl/curl.h>

#include <cstdarg>
#include <cstdlib>
#include <string>

namespace {

int handle = 0;
curl_slist list{};

bool refused(const char* variable, int option) {
    const char* named = std::getenv(variable);
    return named && std::stoi(named) == option;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long) {
    return CURLE_OK;
}

CURL* curl_easy_init() {
    return &handle;
}

CURLcode curl_easy_setopt(CURL*, CURLoption option, ...) {
    return refused("REFUSED_EASY_OPTION", option) ? CURLE_UNKNOWN_OPTION : CURLE_OK;
}

CURLcode curl_easy_getinfo(CURL*, CURLINFO, ...) {
    return CURLE_OK;
}

CURLHcode curl_easy_header(CURL*, const char*, size_t, unsigned int, int, curl_header** header) {
    *header = nullptr;
    return CURLHE_NOHEADERS;
}

curl_header* curl_easy_nextheader(CURL*, unsigned int, int, curl_header*) {
    return nullptr;
}

void curl_easy_cleanup(CURL*) {}

curl_slist* curl_slist_append(curl_slist*, const char*) {
    return &list;
}

void curl_slist_free_all(curl_slist*) {}

CURLM* curl_multi_init() {
    return &handle;
}

CURLMcode curl_multi_setopt(CURLM*, CURLMoption option, ...) {
    return refused("REFUSED_MULTI_OPTION", option) ? CURLM_UNKNOWN_OPTION : CURLM_OK;
}

CURLMcode curl_multi_add_handle(CURLM*, CURL*) {
    return CURLM_OK;
}

CURLMcode curl_multi_remove_handle(CURLM*, CURL*) {
    return CURLM_OK;
}

CURLMcode curl_multi_socket_action(CURLM*, curl_socket_t, int, int* running) {
    *running = 0;
    return CURLM_OK;
}

CURLMsg* curl_multi_info_read(CURLM*, int* left) {
    *left = 0;
    return nullptr;
}

CURLMcode curl_multi_cleanup(CURLM*) {
    return CURLM_OK;
}

CURLSH* curl_share_init() {
    return &handle;
}

CURLSHcode curl_share_setopt(CURLSH*, CURLSHoption, ...) {
    return CURLSHE_OK;
}

CURLSHcode curl_share_cleanup(CURLSH*) {
    return CURLSHE_OK;
}
}
