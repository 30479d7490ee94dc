#pragma once

#include "net/typed/server_request.h"

class FicheFilm;

// Likes or unlikes a track, and learns whether the streaming account followed.
class ServerRequestMusicLike : public IServerRequest {
public:
    ServerRequestMusicLike() : IServerRequest(12, "ServerRequestMusicLike") {}
    void Prepare(const QString& trackId, bool liked, std::shared_ptr<FicheFilm> sheet = {});

private:
    void readPayload(const Json& payload) override;

    QString musicId;
    std::shared_ptr<FicheFilm> movieSheet;
};

// Rebuilds MovieMusicManager::favoriteMusicIds.
class ServerRequestFavoriteTracks : public IServerRequest {
public:
    ServerRequestFavoriteTracks() : IServerRequest(27, "ServerRequestFavoriteTracks") {}

private:
    void readPayload(const Json& payload) override;
};

// Rebuilds MovieMusicManager::lastMusicIds.
class ServerRequestLastTracks : public IServerRequest {
public:
    ServerRequestLastTracks() : IServerRequest(68, "ServerRequestLastTracks") {}

private:
    void readPayload(const Json& payload) override;
};

// The editorial chart. Its answer goes to EditoHandler; its event is never raised.
class ServerRequestEditoTopLike : public IServerRequest {
public:
    ServerRequestEditoTopLike() : IServerRequest(81, "ServerRequestEditoTopLike") {}
    void Prepare(const QString& token) { _parameters["token"] = token; }
    void ReceiveServerResponse(const Json& envelope) override;
};
