/*
 * Answers for tracks: a like, the sheet of one track, and the lists of liked, recently heard and
 * most liked ones. The three lists share a path: the tastes or the past matches give ids, and
 * `trackList` turns them into records in the same order. `likedTracks` and `topLikes` then pick
 * fields back out of those records, so they depend on the names that `trackRecord` gives them.
 */
#include "server/api/handlers.h"
#include "server/api/records.h"

#include <algorithm>

namespace server::requests {
namespace {

// Limits the matches looked at, not the tracks: those matches may bring more than ten.
constexpr int matchesRemembered = 10;

const Localized performer{"The Leitmotif house orchestra", "L’orchestre maison de Leitmotif"};
const Localized musicRights{"Public-domain work, arranged for Leitmotif",
                            "Œuvre du domaine public, arrangée pour Leitmotif"};
const Localized posterRights{"Poster drawn for Leitmotif", "Affiche dessinée pour Leitmotif"};

Json trackList(Call& call, const std::vector<std::string>& ids) {
    Json list = Json::array();
    for (const std::string& id : ids)
        if (const Track* track = call.game.catalogue.track(id))
            list.push_back(trackRecord(call, *track));
    return list;
}

// A track that was not in the earlier chart counts as coming from below all of it.
std::string trend(const std::string& track, std::ptrdiff_t place, const std::vector<std::string>& earlier) {
    // Places count from 0 in both charts. If the earlier one was A, B, C and the new one is B, A,
    // C, then B goes from 1 to 0 and is "UP", A from 0 to 1 is "LOW", and C stays at 2, "EQUAL".
    const auto found = std::ranges::find(earlier, track);
    if (found == earlier.end() || place < found - earlier.begin())
        return "UP";
    return place == found - earlier.begin() ? "EQUAL" : "LOW";
}

} // namespace

Json likeTrack(Call& call, const Parameters& in) {
    // Looked up first, so that an unknown id is refused before any like is stored.
    const Track& track = call.track(in.text("id_musique"));
    call.game.tastes.setLiked(call.me.id, track.id, in.flag("jaime"));
    return {{"synchro", syncState(call, track)}};
}

Json sheet(Call& call, const Parameters& in) {
    const Track& track = call.track(in.text("id_musique"));
    Json payload = trackRecord(call, track);
    // `update` replaces a field that `trackRecord` has already set, so the values here win.
    payload.update({{"titre", call.say(track.work->title)},
                    {"annee", track.work->year},
                    {"realisateur", track.work->directors},
                    {"acteurs", track.work->cast},
                    {"copyright", call.say(posterRights)},
                    {"alaffiche", "0"},
                    {"compositeurs", track.tune->composer},
                    {"interpretes", call.say(performer)},
                    {"copyright_musique", call.say(musicRights)}});
    return payload;
}

Json likedTracks(Call& call, const Parameters&) {
    const Json tracks = trackList(call, call.game.tastes.likedTracks(call.me.id));
    // The links are sent a second time as a list of their own, in which index i matches index i of
    // `tab_jaime`.
    Json links = Json::array();
    for (const Json& track : tracks)
        links.push_back(track["tab_liens"]);
    return {{"tab_jaime", tracks}, {"tab_liens", links}};
}

Json lastTracks(Call& call, const Parameters&) {
    std::vector<std::string> heard;
    for (const Match& match : call.game.matches.playedBy(call.me.id, matchesRemembered))
        for (const Question& question : match.questions)
            if (std::ranges::count(heard, question.track) == 0)
                heard.push_back(question.track);
    return {{"tab_musiques", trackList(call, heard)}};
}

Json topLikes(Call& call, const Parameters&) {
    // The chart as it stood seven days ago, read once and compared with every row.
    const auto lastWeek = call.game.tastes.chart(now() - 7 * day);
    Json rows = Json::array();
    for (const Json& track : trackList(call, call.game.tastes.chart(now())))
        rows.push_back({{"rankNumber", digits(std::ssize(rows) + 1)},
                        {"stateRanking", trend(track["id_musique"].get<std::string>(), std::ssize(rows), lastWeek)},
                        {"title", track["lib_film"]},
                        {"track", track["lib_musique"]},
                        {"id_musique", track["id_musique"]},
                        {"storeLinks", track["tab_liens"]}});
    return {{"toplike", rows}};
}

} // namespace server::requests
