#pragma once

// The HTTP client's download cache. The client keeps none, as each transfer has a connection of its own and nothing
// is cached, so cleaning it only says so.
class CacheManager {
public:
    static bool Clean();
};
