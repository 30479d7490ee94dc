#pragma once

// The HTTP client's download cache.
class CacheManager {
public:
    static bool Clean();
};
