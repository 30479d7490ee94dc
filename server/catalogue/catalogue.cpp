/*
 * Loads the catalogue from YAML and links its records by pointer. Tunes and works are read in full
 * first, then tracks are made from pairs of them, then playlists collect tracks. This order
 * matters: the pointers lead into the vectors, so a vector must not grow once something points
 * into it. A missing required field or an unknown tune throws, and no catalogue is built.
 */
#include "server/catalogue/catalogue.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

using Texts = std::vector<std::string>;

std::string text(const YAML::Node& node) {
    return node.as<std::string>();
}

// Without a French title the English one serves for both languages.
Localized titleOf(const YAML::Node& node) {
    const std::string english = text(node["title"]);
    return {english, node["fr"].as<std::string>(english)};
}

// A linear search that gives the first match, or null. The pointer leads into the vector itself.
template <typename Record>
const Record* find(const std::vector<Record>& records, std::string Record::*field, std::string_view value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

template <typename Record>
const Record& require(const Record* record, const std::string& name) {
    if (!record)
        throw std::runtime_error("the catalogue refers to an unknown entry: " + name);
    return *record;
}

// The tunes under "also" are heard in the work as well, but the constructor makes tracks from
// "tunes" alone.
Work readWork(const YAML::Node& node) {
    auto heard = node["tunes"].as<Texts>();
    std::ranges::copy(node["also"].as<Texts>(Texts{}), std::back_inserter(heard));
    return {.id = text(node["id"]),
            .category = node["series"].as<bool>(false) ? Category::Series : Category::Film,
            .title = titleOf(node),
            .year = text(node["year"]),
            .directors = text(node["by"]),
            .cast = text(node["cast"]),
            .motif = text(node["motif"]),
            .tunesHeard = heard,
            .magpie = node["magpie"].as<bool>(false)};
}

Playlist readPlaylist(const YAML::Node& node, const std::vector<Track>& tracks) {
    Playlist playlist{.code = text(node["code"]),
                      .category = text(node["category"]) == "tv" ? Category::Series : Category::Film,
                      .showcase = node["showcase"].as<bool>(false),
                      .title = {text(node["en"]), text(node["fr"])},
                      .motif = text(node["motif"]),
                      .tracks = {}};
    const auto workIds = node["works"].as<Texts>();
    // The playlist follows the order of the tracks, not that of its list of works, and takes every
    // track of a work that it names.
    for (const Track& track : tracks)
        if (std::ranges::count(workIds, track.work->id) > 0)
            playlist.tracks.push_back(&track);
    return playlist;
}

Promo readPromo(const YAML::Node& node) {
    return {.id = text(node["id"]),
            .headline = {text(node["en"][0]), text(node["fr"][0])},
            .caption = {text(node["en"][1]), text(node["fr"][1])},
            .motif = text(node["motif"]),
            .action = text(node["action"])};
}

} // namespace

// A magpie work may use any tune, whatever its list says.
bool Work::mayUse(const Tune& tune) const {
    return magpie || std::ranges::count(tunesHeard, tune.key) > 0;
}

Catalogue::Catalogue(const std::filesystem::path& file) {
    const YAML::Node root = YAML::LoadFile(file.string());
    for (const auto& entry : root["tunes"]) {
        const YAML::Node node = entry.second;
        _tunes.push_back(
            {text(entry.first), text(node["id"]), titleOf(node), text(node["composer"]), text(node["notes"])});
    }
    for (const auto& node : root["works"])
        _works.push_back(readWork(node));
    // A second pass over the works, as _works no longer grows and the address of each stays valid.
    for (const auto& node : root["works"]) {
        const Work* owner = work(text(node["id"]));
        for (const std::string& key : node["tunes"].as<Texts>()) {
            const Tune& tune = require(find(_tunes, &Tune::key, key), key);
            // The track's id joins both ids: tune "A1" in work "B2" gives "A1B2". A tune heard in
            // two works thus gives two tracks.
            _tracks.push_back({tune.id + owner->id, &tune, owner});
        }
    }
    for (const auto& node : root["playlists"])
        _playlists.push_back(readPlaylist(node, _tracks));
    for (const auto& node : root["promos"])
        _promos.push_back(readPromo(node));
}

const Work* Catalogue::work(std::string_view id) const {
    return find(_works, &Work::id, id);
}

const Track* Catalogue::track(std::string_view id) const {
    return find(_tracks, &Track::id, id);
}

const Playlist* Catalogue::playlist(std::string_view code) const {
    return find(_playlists, &Playlist::code, code);
}

} // namespace server
