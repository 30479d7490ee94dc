/*
 * Keeps what players like and finds players of similar taste. refreshProfile sums up a player's
 * experience and favourites in a text that equal tastes share, and TasteShares numbers these texts
 * by how lately each was taken up. closestTo turns a profile into one share per playlist with
 * sharesOf, scores it against the latest profiles with compatibility, then looks up the players
 * who have the best ones. The shares are held in memory beside a temporary table, which is what
 * they are read from again after an undo.
 */
#include "server/game/tastes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

namespace server {
namespace {

using Json = nlohmann::json;

// Of the profiles that changed last, as many are weighed: players who have just played are those worth offering, and
// the time that a list takes stays the same however many have ever played.
constexpr std::int64_t mostWeighedProfiles = 500;

} // namespace

TasteShares::TasteShares(Database& database, const Catalogue& catalogue) : _database(database), _catalogue(catalogue) {
    _database.run("CREATE TEMP TABLE taste_shares (profile TEXT PRIMARY KEY, taken INTEGER NOT NULL)");
    _database.run("CREATE INDEX temp.taste_shares_by_turn ON taste_shares (taken)");
    // An undo takes back rows of the table but not entries in memory, so all of these are dropped
    // and the next call of latest reads the table again.
    _database.onUndo([this] {
        _read = false;
        _kept.clear();
        _byTurn.clear();
    });
}

void TasteShares::take(const std::string& profile) {
    // A profile that is already there moves to a new turn: with turns 1, 2 and 3 in use, taking
    // the first again gives it 4.
    const auto taken = _database.run("INSERT INTO taste_shares VALUES (?, (SELECT coalesce(max(taken), 0) + 1 FROM "
                                     "taste_shares)) ON CONFLICT DO UPDATE SET taken = excluded.taken RETURNING taken",
                                     {profile});
    // Until latest has read the table, the row is enough: it will be loaded with the others.
    if (_read)
        keep(profile, taken.at(0).integer(0));
}

void TasteShares::forget(const std::string& profile) {
    _database.run("DELETE FROM taste_shares WHERE profile = ?", {profile});
    if (const auto found = _kept.find(profile); found != _kept.end()) {
        // The turn goes first: it is read from the entry, and _byTurn points to that entry.
        _byTurn.erase(found->second.taken);
        _kept.erase(found);
    }
}

void TasteShares::keep(const std::string& profile, std::int64_t taken) {
    // The shares are worked out only for a profile that is new here. For a known one the old turn
    // is removed instead, or latest would visit it twice.
    const auto [at, added] = _kept.try_emplace(profile, Kept{taken, {}});
    if (added)
        at->second.shares = sharesOf(_catalogue, profile);
    else
        _byTurn.erase(at->second.taken);
    at->second.taken = taken;
    _byTurn[taken] = &*at;
}

// Stops as soon as visit returns false, and passes over the empty profile, which closestTo weighs
// by itself. The visitor must not take or forget profiles, as that changes the map being walked.
void TasteShares::latest(const std::function<bool(const std::string&, const std::vector<double>&)>& visit) {
    if (!_read) {
        for (const Row& row : _database.run("SELECT profile, taken FROM taste_shares"))
            keep(row.text(0), row.integer(1));
        _read = true;
    }
    for (const auto& [taken, kept] : _byTurn)
        if (!kept->first.empty() && !visit(kept->first, kept->second.shares))
            return;
}

Tastes::Tastes(Database& database, const Catalogue& catalogue, TasteShares& shares)
    : _database(database), _catalogue(catalogue), _shares(shares) {
    if (_database.integer("SELECT count(*) FROM pragma_table_info('players') WHERE name = 'tastes'") == 0) {
        // The column has to exist before refreshProfile reads and fills it, and before the index
        // below names it.
        _database.run("ALTER TABLE players ADD COLUMN tastes TEXT NOT NULL DEFAULT ''");
        for (const PlayerId player : _database.integers("SELECT id FROM players"))
            refreshProfile(_database, shares, player);
    }
    _database.run("CREATE INDEX IF NOT EXISTS players_by_tastes ON players (tastes, id)");
    _shares.take("");
    // Those of the newest players were taken last.
    for (const std::string& profile : _database.texts("SELECT tastes FROM players GROUP BY tastes ORDER BY max(id)"))
        _shares.take(profile);
}

// Likes are no part of a profile, so there is nothing to refresh here, unlike in setFavourite.
void Tastes::setLiked(PlayerId player, const std::string& track, bool liked) {
    if (liked)
        _database.run("INSERT OR IGNORE INTO likes VALUES (?, ?, ?)", {player, track, now()});
    else
        _database.run("DELETE FROM likes WHERE player = ? AND track = ?", {player, track});
}

bool Tastes::likes(PlayerId player, const std::string& track) {
    return _database.integer("SELECT 1 FROM likes WHERE player = ? AND track = ?", {player, track}) != 0;
}

std::vector<std::string> Tastes::likedTracks(PlayerId player) {
    return _database.texts("SELECT track FROM likes WHERE player = ? ORDER BY rowid DESC", {player});
}

std::vector<std::string> Tastes::chart(Time until) {
    // Tracks with equally many likes come in the order of their ids, so the same likes always give
    // the same chart.
    return _database.texts("SELECT track FROM likes WHERE at <= ? GROUP BY track ORDER BY count(*) DESC, track",
                           {until});
}

void Tastes::setFavourite(PlayerId player, const std::string& playlist, bool favourite) {
    _database.run(favourite ? "INSERT OR IGNORE INTO favourites VALUES (?, ?)"
                            : "DELETE FROM favourites WHERE player = ? AND playlist = ?",
                  {player, playlist});
    // Comes after the write, because the profile is built from what the favourites table then
    // holds.
    refreshProfile(_database, _shares, player);
}

bool Tastes::isFavourite(PlayerId player, const std::string& playlist) {
    return _database.integer("SELECT 1 FROM favourites WHERE player = ? AND playlist = ?", {player, playlist}) != 0;
}

std::string Tastes::profileOf(PlayerId player) {
    const auto found = _database.texts("SELECT tastes FROM players WHERE id = ?", {player});
    return found.empty() ? "" : found.front();
}

// Works from a profile, not a player, so a player who has that very profile can be among those
// returned.
std::vector<PlayerId> Tastes::closestTo(const std::string& profile, std::int64_t count) {
    if (count <= 0)
        return {};
    const std::vector<double> mine = sharesOf(_catalogue, profile);
    // Static because scored keeps pointers to the profiles. The others point at the texts held by
    // _shares, which stay put as nothing is taken or forgotten before the end.
    static const std::string newcomers;
    std::vector<std::pair<std::int64_t, const std::string*>> scored; // percent, profile
    _shares.latest([&](const std::string& theirs, const std::vector<double>& shares) {
        scored.emplace_back(compatibility(mine, shares), &theirs);
        return std::ssize(scored) < mostWeighedProfiles;
    });
    // A new player has the empty profile without ever changing it, so that one is always weighed.
    if (_database.integer("SELECT 1 FROM players WHERE tastes = '' LIMIT 1") != 0)
        scored.emplace_back(compatibility(mine, sharesOf(_catalogue, newcomers)), &newcomers);
    // Of the profiles, as many as are needed, and all those as close as the last of them.
    std::ranges::sort(scored, std::greater<>{}, &std::pair<std::int64_t, const std::string*>::first);
    // With a count of 2 and percents of 90, 80, 80 and 70, the least is 80 and three profiles
    // stay. With fewer profiles than count it is -1, below any percent, so all of them stay.
    const std::int64_t least = std::ssize(scored) >= count ? scored[count - 1].first : -1;
    std::map<std::int64_t, Json, std::greater<>> profilesByPercent;
    for (const auto& [percent, theirs] : scored) {
        if (percent < least)
            break;
        profilesByPercent[percent].push_back(*theirs);
    }

    std::vector<PlayerId> closest;
    for (const auto& [percent, profiles] : profilesByPercent) {
        // One query for each percent, best first, so closeness decides before the id does. The
        // limit is what is still wanted: if 2 are asked for and the first query found 1, the next
        // may add 1.
        for (const PlayerId id : _database.integers("SELECT id FROM players WHERE tastes IN "
                                                    "(SELECT value FROM json_each(?)) ORDER BY id LIMIT ?",
                                                    {profiles.dump(), count - std::ssize(closest)}))
            closest.push_back(id);
        if (std::ssize(closest) >= count)
            break;
    }
    return closest;
}

// To be called after a change to the player's experience or favourites. A playlist coded jazz with
// 9 experience that is also a favourite becomes "jazz:9:1"; without experience it would be
// "jazz:0:1". Sorting by playlist makes equal tastes give equal texts. An unknown player makes
// at(0) throw.
void refreshProfile(Database& database, TasteShares& shares, PlayerId player) {
    const std::string earlier = database.texts("SELECT tastes FROM players WHERE id = ?", {player}).at(0);
    std::string profile;
    for (const Row& row :
         database.run("SELECT playlist, max(xp), max(favourite) FROM ("
                      "SELECT playlist, xp, 0 AS favourite FROM experience WHERE player = ?1 AND xp > 0 "
                      "UNION ALL SELECT playlist, 0, 1 FROM favourites WHERE player = ?1) "
                      "GROUP BY playlist ORDER BY playlist",
                      {player}))
        profile += (profile.empty() ? "" : ",") + row.text(0) + ':' + row.text(1) + ':' + row.text(2);
    database.run("UPDATE players SET tastes = ? WHERE id = ?", {profile, player});
    // An unchanged profile keeps its turn.
    if (profile == earlier)
        return;
    shares.take(profile);
    // Asked after the update, so this player no longer counts as a holder of the earlier profile.
    // It is forgotten once nobody has it; the empty one stays.
    if (!earlier.empty() &&
        database.integer("SELECT count(*) FROM (SELECT 1 FROM players WHERE tastes = ? LIMIT 1)", {earlier}) == 0)
        shares.forget(earlier);
}

std::vector<Interest> interestsIn(const std::string& profile) {
    std::vector<Interest> interests;
    std::istringstream entries(profile);
    for (std::string entry; std::getline(entries, entry, ',');) {
        const auto first = entry.find(':');
        const auto second = entry.rfind(':');
        // In "jazz:9:1" the colons are at 4 and 6, which gives "jazz", 9 and true. An entry
        // without two colons is skipped, and an empty profile has no entries at all.
        if (first != std::string::npos && second > first)
            interests.push_back({entry.substr(0, first), std::stoll(entry.substr(first + 1, second - first - 1)),
                                 entry.substr(second + 1) == "1"});
    }
    return interests;
}

} // namespace server

namespace server {

// Gives one share per playlist, in catalogue order, adding up to 1. Each playlist weighs at least
// 1, so a newcomer's shares are all equal. With three playlists, one of them a favourite with 9
// experience, the weights are 1 + 3 + 4 = 8, 1 and 1, and the shares 0.8, 0.1 and 0.1. The square
// root flattens long play: 100 experience adds 10, and 400 only 20.
std::vector<double> sharesOf(const Catalogue& catalogue, const std::string& profile) {
    const std::vector<Interest> interests = interestsIn(profile);
    std::vector<double> weights;
    for (const Playlist& playlist : catalogue.playlists()) {
        const auto found = std::ranges::find(interests, playlist.code, &Interest::playlist);
        weights.push_back(found == interests.end() ? 1.0
                                                   : 1 + std::sqrt(found->experience) + (found->favourite ? 4 : 0));
    }
    const double total = std::reduce(weights.begin(), weights.end());
    for (double& weight : weights)
        weight /= total;
    return weights;
}

std::int64_t compatibility(const std::vector<double>& mine, const std::vector<double>& theirs) {
    double shared = 0;
    for (std::size_t i = 0; i < mine.size(); ++i)
        shared += std::min(mine[i], theirs[i]);
    return std::lround(100 * shared);
}

} // namespace server
