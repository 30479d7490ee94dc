/*
 * Reads typed values out of a sub-request's JSON object and looks up the players, playlists and
 * tracks that it names. `Parameters` points to the object without copying it, so the JSON must
 * outlive it. `integer()` and `list()` parse what `text()` returns, and `table()` wraps nested
 * objects in `Parameters` of their own. Malformed or unknown input ends in a refusal, so callers
 * use the results unchecked.
 */
#include "server/api/call.h"

#include <algorithm>
#include <charconv>

namespace server {

Parameters::Parameters(const Json& object) : _object(&object) {
    require(object.is_object(), Error::BadParameters);
}

std::string Parameters::text(const std::string& key) const {
    if (!has(key) || _object->at(key).is_null())
        return "";
    const Json& value = _object->at(key);
    require(value.is_string() || value.is_number_integer(), Error::BadParameters);
    // `dump()` gives an integer's digits, so 7 and "7" read alike.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int Parameters::integer(const std::string& key) const {
    // Only an absent key becomes 0: a null or an empty text yields "", which the check below
    // refuses.
    const std::string written = has(key) ? text(key) : "0";
    const char* end = written.data() + written.size();
    int value = 0;
    const auto result = std::from_chars(written.data(), end, value);
    // Refuses an overflow, and through `ptr` any trailing character, as in "12a".
    require(result.ec == std::errc() && result.ptr == end, Error::BadParameters);
    return value;
}

std::vector<std::string> Parameters::list(const std::string& key) const {
    const std::string written = text(key);
    std::vector<std::string> items;
    // Walks from the end, so that the limit drops the oldest items and a repeated item keeps its
    // last place: "a,b,,a" collects a, then b, and is reversed to b, a.
    for (std::size_t end = written.size(); items.size() < mostListed && end != std::string::npos;) {
        // With a leading comma `end` reaches 0, where `end - 1` would wrap round and search the
        // whole text again, without end.
        const std::size_t comma = end == 0 ? std::string::npos : written.rfind(',', end - 1);
        const std::size_t start = comma == std::string::npos ? 0 : comma + 1;
        std::string item = written.substr(start, end - start);
        if (!item.empty() && std::ranges::find(items, item) == items.end())
            items.push_back(std::move(item));
        end = comma;
    }
    std::ranges::reverse(items);
    return items;
}

std::vector<Parameters> Parameters::table(const std::string& key) const {
    require(has(key), Error::BadParameters);
    const Parameters rows(_object->at(key));
    std::vector<Parameters> found;
    // Stops at the first gap: "0", "1", "3" give two rows.
    while (rows.has(std::to_string(found.size())))
        found.emplace_back(rows._object->at(std::to_string(found.size())));
    return found;
}

Player Call::otherPlayer(const std::string& codeOrFacebookId) const {
    const auto found = game.players.named(codeOrFacebookId);
    // A player's own code is refused like an unknown one.
    require(found && found->id != me.id, Error::UnknownPlayer);
    return found.value();
}

PlayerId Call::rival(const std::string& codeOrFacebookId) const {
    return codeOrFacebookId == "0" ? nobody : otherPlayer(codeOrFacebookId).id;
}

const Playlist& Call::playlist(const std::string& code) const {
    if (const Playlist* found = game.catalogue.playlist(code))
        return *found;
    throw Refusal{Error::UnknownPlaylist};
}

const Track& Call::track(const std::string& id) const {
    if (const Track* found = game.catalogue.track(id))
        return *found;
    throw Refusal{Error::UnknownTrack};
}

} // namespace server
