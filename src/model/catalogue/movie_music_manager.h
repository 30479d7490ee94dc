#pragma once

#include "model/catalogue/movie.h"
#include "model/catalogue/music.h"

#include <QHash>

#include <set>

// The catalogue of tracks and films, and the player's link with a music service.
class MovieMusicManager {
public:
    static inline Event<> OnMusicServiceChanged;

    static inline QHash<QString, MoviePtr> movies;
    static inline QHash<QString, MusicPtr> musics;
    static inline QStringList favoriteMusicIds;
    static inline QStringList lastMusicIds;
    static inline std::set<MusicServiceType> musicServicesEnabled;
    // What the next track panel to open applies to its track.
    static inline LikeType forceLike = LikeType::None;

    static MusicServiceType musicService() { return _musicService; }
    static void setMusicService(MusicServiceType service);

    static bool deezerServiceEnabled() { return musicServicesEnabled.contains(MusicServiceType::Deezer); }
    static bool deezerAuthenticated() { return _musicService == MusicServiceType::Deezer; }
    static QString deezerAuthUrl();
    static void OpenDeezerAuth();

    // Empties `movies` and `musics`; the id lists stay.
    static void Clear();

private:
    static inline MusicServiceType _musicService = MusicServiceType::None;
};
