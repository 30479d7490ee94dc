/*
 * Fills a batch in the order of adding; the first request of each code wins.
 */
#include "net/typed/server_package.h"

ServerPackage& ServerPackage::AddRequest(std::shared_ptr<IServerRequest> request) {
    if (std::ranges::count(_serverRequests, request->id(), &IServerRequest::id) == 0)
        _serverRequests.push_back(std::move(request));
    return *this;
}
