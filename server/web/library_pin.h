#pragma once

#include <httplib.h>

#include <string_view>

// The server reaches past the web library's interface in a few places, which hold only for the version that they are
// written for: the guarded server calls the protected `process_request` with a stream of its own and takes the bound
// socket `svr_sock_` in place of `listen()`; the routes read forms with `detail::parse_query_text` and build addresses
// with `detail::encode_query_param`; and the reception judges requests to be read by this version's parser, whose
// limits and ways it follows (which fields it acts on, how it splits a target, that it decodes percent signs in
// values). Every post is read by a content reader, as this version refuses a form above 8 KiB on any other route, and
// no `Range` reaches it, as it answers one past the end with a part that does not exist. Another version must be read
// again before it is used, so it fails to build.
static_assert(std::string_view(CPPHTTPLIB_VERSION) == "0.11.4",
              "the server relies on this version's internals: read them again before moving to another");
