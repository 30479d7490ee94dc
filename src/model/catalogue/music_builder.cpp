#include "model/catalogue/music_builder.h"

#include "model/catalogue/movie_music_manager.h"
#include "model/json_fields.h"

namespace {

MovieLinks readLinks(const Json& record) {
    MovieLinks links;
    for (const Json& entry : listField(record, "tab_liens"))
        if (const auto link = MovieLink::CreateFromJSON(entry))
            links.insert(link->key(), *link);
    return links;
}

} // namespace

MusicPtr MusicBuilder::CreateFromJSON(const Json& record, bool forceLike) {
    const auto musicId = textField(record, "id_musique");
    const auto musicTitle = textField(record, "lib_musique");
    const auto movieId = textField(record, "id_film");
    const auto movieTitle = textField(record, "lib_film");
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
    music->posterUrl = textField(record, "url_affiche").value_or("");
    music->like = forceLike || textField(record, "jaime") == "1";
    music->onDeezer = std::ranges::count(links, ProviderType::Deezer, &MovieLink::provider) > 0;
    music->SetServiceSync(textField(record, "synchro").value_or(""));
    return music;
}
