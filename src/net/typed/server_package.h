#pragma once

#include "net/typed/server_request.h"

// Typed requests that travel in one post.
class ServerPackage {
public:
    // A batch holds one request per sub-request code: a second one with the same code is left out.
    ServerPackage& AddRequest(std::shared_ptr<IServerRequest> request);

    const std::vector<std::shared_ptr<IServerRequest>>& serverRequests() const { return _serverRequests; }

private:
    std::vector<std::shared_ptr<IServerRequest>> _serverRequests;
};
