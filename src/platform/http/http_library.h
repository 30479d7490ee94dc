#pragma once

#include <curl/curl.h>

#include <string>

// The functions of libcurl that the game calls. The library is opened by name on the first transfer rather than
// linked: it brings some thirty libraries (TLS, Kerberos, LDAP, SSH...), whose loading and set-up would otherwise
// come before the first screen, which needs none of them.
#define HTTP_FUNCTIONS(F)                                                                                              \
    F(global_init)                                                                                                     \
    F(easy_init)                                                                                                       \
    F(easy_setopt)                                                                                                     \
    F(easy_getinfo)                                                                                                    \
    F(easy_header)                                                                                                     \
    F(easy_nextheader)                                                                                                 \
    F(easy_cleanup)                                                                                                    \
    F(slist_append)                                                                                                    \
    F(slist_free_all)                                                                                                  \
    F(multi_init)                                                                                                      \
    F(multi_setopt)                                                                                                    \
    F(multi_add_handle)                                                                                                \
    F(multi_remove_handle)                                                                                             \
    F(multi_socket_action)                                                                                             \
    F(multi_info_read)                                                                                                 \
    F(multi_cleanup)                                                                                                   \
    F(share_init)                                                                                                      \
    F(share_setopt)                                                                                                    \
    F(share_cleanup)

struct HttpLibrary {
    // The library's own names, less their prefix: curl().easy_setopt(...).
#define HTTP_POINTER(name) decltype(&::curl_##name) name = nullptr;
    HTTP_FUNCTIONS(HTTP_POINTER)
#undef HTTP_POINTER

    // Loaded on the first call. A game that cannot make a transfer cannot be played, so a library that is missing or
    // lacks a function ends the program then, with a line that says which, as the loader would have at launch.
    static const HttpLibrary& get();

    // The bounds, deadlines, schemes and checks of trust that the game promises rest on options; a library that refuses
    // one (as some refuse an option newer than they are) ends the program at once with a line that names the option.
    static void insist(bool accepted, const char* option);

    // The file that the loader found.
    std::string path;
};

// Sets an option that a guarantee depends on, on an easy, multi or share handle.
#define HTTP_EASY_SET(easy, option, value)                                                                             \
    HttpLibrary::insist(curl().easy_setopt(easy, option, value) == CURLE_OK, #option)
#define HTTP_MULTI_SET(multi, option, value)                                                                           \
    HttpLibrary::insist(curl().multi_setopt(multi, option, value) == CURLM_OK, #option)
#define HTTP_SHARE_SET(share, option, value)                                                                           \
    HttpLibrary::insist(curl().share_setopt(share, option, value) == CURLSHE_OK, #option)

inline const HttpLibrary& curl() {
    return HttpLibrary::get();
}
