#pragma once

#include "net/typed/server_request.h"

// Requests that only tell the server something.

// A track was listened to.
class ServerRequestMusicStats : public IServerRequest {
public:
    ServerRequestMusicStats() : IServerRequest(23, "ServerRequestMusicStats") {}
    void Prepare(const QString& trackId, int duration, int plays) {
        _parameters = {{"id_musique", trackId}, {"duree", duration}, {"nb_ecoutes", plays}};
    }

private:
    int errorIn(const Json& envelope) const override { return lenientErrorIn(envelope); }
};

// A track is being shared.
class ServerRequestShareStats : public IServerRequest {
public:
    ServerRequestShareStats() : IServerRequest(73, "ServerRequestShareStats") {}
};

// The streaming partner's sign-in is being opened.
class ServerRequestDeezerAuthStats : public IServerRequest {
public:
    ServerRequestDeezerAuthStats() : IServerRequest(74, "ServerRequestDeezerAuthStats") {}
};

// The player opened a tutorial.
class ServerRequestTutoStats : public IServerRequest {
public:
    ServerRequestTutoStats() : IServerRequest(76, "ServerRequestTutoStats") {}
    void Prepare(const QString& scene) { _parameters["scene"] = scene; }
};

// The player opened a film's cinema schedules.
class ServerRequestScheduleStats : public IServerRequest {
public:
    ServerRequestScheduleStats() : IServerRequest(79, "ServerRequestScheduleStats") {}
    void Prepare(const QString& movieId) { _parameters["id_film"] = movieId; }
};

// A picture is missing: "Video" for a film's poster, "Music" for a cover.
class ServerRequestPosterNonAvailable : public IServerRequest {
public:
    ServerRequestPosterNonAvailable() : IServerRequest(80, "ServerRequestPosterNonAvailable") {}
    void Prepare(const QString& trackId, const QString& type) {
        _parameters = {{"id_musique", trackId}, {"type", type}};
    }
};
