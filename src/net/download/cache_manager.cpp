#include "net/download/cache_manager.h"

#include "core/log/log.h"
#include "platform/http/http_request.h"

bool CacheManager::Clean() {
    Log::Info("Cleaning cache");
    HttpRequest::clearCache();
    return true;
}
