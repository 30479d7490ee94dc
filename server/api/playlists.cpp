/*
 * Answers the caller's playlist requests: the catalogue with their own experience and favourites,
 * changes to those favourites, and the playlist of their last match with a given rival.
 */
#include "server/api/handlers.h"

namespace server::requests {

Json playlists(Call& call, const Parameters&) {
    Json list = Json::array();
    // The order is the list's size before each push, so the first playlist gets 0 and the second
    // 1.
    for (const Playlist& playlist : call.game.catalogue.playlists())
        list.push_back({{"code", playlist.code},
                        {"lib", call.say(playlist.title)},
                        {"famille", ""},
                        {"favori", flag(call.game.tastes.isFavourite(call.me.id, playlist.code))},
                        {"ordre", digits(std::ssize(list))},
                        {"expj", digits(call.game.matches.experience(call.me.id, playlist.code))},
                        {"cat", playlist.category == Category::Film ? "film" : "tv"},
                        {"etat", playlist.showcase ? "top" : "defaut"}});
    return {{"tab_codes_pl", list}};
}

Json favouritePlaylists(Call& call, const Parameters& in) {
    // Without a table, the parameters themselves serve as its only row, so one change and many
    // take the same path.
    for (const Parameters& change : in.has("tab_pl") ? in.table("tab_pl") : std::vector{in})
        call.game.tastes.setFavourite(call.me.id, call.playlist(change.text("id_playlist")).code, change.flag("jaime"));
    return noPayload();
}

// The game also asks about friends whose code it has not learnt yet.
Json lastPlaylist(Call& call, const Parameters& in) {
    const auto rival = call.game.players.named(in.text("code_adv"));
    // An unknown rival, like one without a match, leaves this empty, and the answer is then an
    // empty id.
    const auto match = rival ? call.game.matches.lastPlayed(call.me.id, rival->id) : std::nullopt;
    return {{"id_playlist", match ? match->playlist : ""}};
}

} // namespace server::requests
