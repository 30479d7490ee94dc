#pragma once

#include "core/log/log.h"
#include "model/catalogue/movie_music_manager.h"

// Logs whether the streaming partner is offered, under that heading, and whether the player's account is linked.
inline void logMusicService(const QString& heading) {
    const auto word = [](bool flag) { return QString(flag ? "True" : "False"); };
    Log::Info("MovieMusic", heading + word(MovieMusicManager::deezerServiceEnabled()));
    Log::Info("MovieMusic", "Joueur connecté à Deezer : " + word(MovieMusicManager::deezerAuthenticated()));
}
