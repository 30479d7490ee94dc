/*
 * Reads a track record and enters the track and its film into MovieMusicManager's shared tables.
 * The required fields are checked before either table is touched; after that, existing objects are
 * updated in place, so screens that already hold a MusicPtr see the new values.
 */
#include "model/catalogue/music_builder.h"

#include "model/catalogue/movie_music_manager.h"
#include "model/json_fields.h"

namespace {

constexpr auto SERVER_MUSIC_ID = "id_musique";
constexpr auto SERVER_MUSIC_TITLE = "lib_musique";
constexpr auto SERVER_MUSIC_POSTER_URL = "url_affiche";
constexpr auto SERVER_MUSIC_LIKE = "jaime";
constexpr auto SERVER_MUSIC_SYNC = "synchro";
constexpr auto SERVER_MOVIE_ID = "id_film";
constexpr auto SERVER_MOVIE_TITLE = "lib_film";
constexpr auto SERVER_MOVIE_SERVICES = "tab_liens";

// Links that fail their checks are left out. The key sorts and removes duplicates: provider 2 with
// a video link gets 10 * 2 + 2 = 22, so a repeat of it only replaces itself.
MovieLinks readLinks(const Json& record) {
    MovieLinks links;
    for (const Json& entry : listField(record, SERVER_MOVIE_SERVICES))
        if (const auto link = MovieLink::CreateFromJSON(entry))
            links.insert(link->key(), *link);
    return links;
}

} // namespace

MusicPtr MusicBuilder::CreateFromJSON(const Json& record, bool forceLike) {
    const auto musicId = textField(record, SERVER_MUSIC_ID);
    const auto musicTitle = textField(record, SERVER_MUSIC_TITLE);
    const auto movieId = textField(record, SERVER_MOVIE_ID);
    const auto movieTitle = textField(record, SERVER_MOVIE_TITLE);
    // Has to come before the table lookups below, since operator[] would insert a null entry for a
    // new id.
    if (!musicId || !musicTitle || !movieId || !movieTitle)
        return nullptr;
    const MovieLinks links = readLinks(record);

    // A known film keeps its first links, and a known track its title and film.
    MoviePtr& movie = MovieMusicManager::movies[*movieId];
    if (movie)
        movie->title = *movieTitle;
    else
        movie = std::make_shared<Movie>(*movieId, *movieTitle, links);

    MusicPtr& music = MovieMusicManager::musics[*musicId];
    if (!music)
        music = std::make_shared<Music>(*musicId, *movieId, *musicTitle);
    // Refreshed on each record, for known tracks too, so a record without these fields resets
    // them. An absent like compares unequal to "1" and gives false unless forceLike is set.
    music->posterUrl = textField(record, SERVER_MUSIC_POSTER_URL).value_or("");
    music->like = forceLike || textField(record, SERVER_MUSIC_LIKE) == "1";
    // Counts this record's links, not those stored with the film, which may be older.
    music->onDeezer = std::ranges::count(links, ProviderType::Deezer, &MovieLink::provider) > 0;
    music->SetServiceSync(textField(record, SERVER_MUSIC_SYNC).value_or(""));
    return music;
}
