/*
 * Declares the two playlist sub-requests, which share the lenient reading of errors and differ in
 * what they ask and where the answer goes.
 */
#pragma once

#include "net/typed/server_request.h"

// Reloads the playlists.
class ServerRequestPlaylists : public IServerRequest {
public:
    ServerRequestPlaylists() : IServerRequest(69, "ServerRequestPlaylists") {}

private:
    // The error is read before the payload, so a throw here would keep the playlists from being
    // loaded.
    int errorIn(const Json& envelope) const override { return lenientErrorIn(envelope); }
    void readPayload(const Json& payload) override;
};

// Asks for the playlist last played against an opponent.
class ServerRequestLastPlaylist : public IServerRequest {
public:
    ServerRequestLastPlaylist() : IServerRequest(77, "ServerRequestLastPlaylist") {}
    void Prepare(const QString& code_adv) { _parameters["code_adv"] = code_adv; }

private:
    int errorIn(const Json& envelope) const override { return lenientErrorIn(envelope); }
    void readPayload(const Json& payload) override;
};
