/*
 * Logs the call and reports success, with nothing to delete.
 */
#include "net/download/cache_manager.h"

#include "core/log/log.h"

bool CacheManager::Clean() {
    Log::Info("Cleaning cache");
    return true;
}
