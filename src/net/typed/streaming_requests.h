#pragma once

#include "net/typed/server_request.h"

// Learns whether the streaming account is linked.
class ServerRequestDeezerConnected : public IServerRequest {
public:
    ServerRequestDeezerConnected() : IServerRequest(70, "ServerRequestDeezerConnected") {}

private:
    void readPayload(const Json& payload) override;
};

// Unlinks the streaming account.
class ServerRequestDeezerDesynchronise : public IServerRequest {
public:
    ServerRequestDeezerDesynchronise() : IServerRequest(71, "ServerRequestDeezerDesynchronise") {}
    void ReceiveServerResponse(const Json& envelope) override;
};
