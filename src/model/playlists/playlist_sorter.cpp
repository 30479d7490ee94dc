/*
 * Builds the display order by draining one working list. byFamily first regroups the input, then
 * take() moves matching entries out of `remaining` into `sorted`, stage by stage, so an entry that
 * fits several stages lands in the earliest one. Entries that no stage claims are appended at the
 * end. With Settings::Playlists::randomize on, two calls with the same input can give different
 * orders.
 */
#include "model/playlists/playlist_sorter.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "platform/data/random.h"

namespace {

using Playlists = QList<PlaylistPtr>;

constexpr auto recentPlayerPlaylist = "fe3376a65b75594";
constexpr auto beginnerPlaylist = "706d4ff3c066da1";

// A family, or one playlist that has none.
struct Group {
    // The family name, or '#' and the position in the input: a playlist without family at index 3
    // gets "#3".
    QString key;
    Playlists members;
};

void logGroups(const QList<Group>& groups, const QString& step) {
    if (!Settings::debug())
        return;
    QStringList lines;
    for (const Group& group : groups) {
        QStringList members;
        for (const PlaylistPtr& playlist : group.members)
            members << playlist->title + " (" + QString::number(playlist->rank) + ')';
        lines << group.key + (members.size() == 1 ? ": " : ":\n\t") + members.join("\n\t");
    }
    Log::Info("Groups " + step, lines.join('\n'));
}

void logPlaylists(const Playlists& playlists, const QString& step) {
    if (!Settings::debug())
        return;
    QStringList lines;
    for (const PlaylistPtr& playlist : playlists)
        lines << playlist->ToString();
    Log::Info("Playlists " + step, lines.join('\n'));
}

Playlists byRank(Playlists playlists) {
    // The sort is stable, so playlists of equal rank keep the order they came in.
    std::ranges::stable_sort(playlists, {}, &Playlist::rank);
    return playlists;
}

// Groups stand in the order of their first member, and rank counts only inside a group. Without
// shuffling, A (family x, rank 2), B (no family), C (family x, rank 1) becomes C, A, B.
Playlists byFamily(const Playlists& playlists) {
    QList<Group> groups;
    for (qsizetype i = 0; i < playlists.size(); ++i) {
        const QString key = playlists[i]->family.isEmpty() ? '#' + QString::number(i) : playlists[i]->family;
        if (const auto group = std::ranges::find(groups, key, &Group::key); group != groups.end())
            group->members << playlists[i];
        else
            groups.append({key, {playlists[i]}});
    }
    logGroups(groups, "raw");

    for (Group& group : groups)
        group.members = byRank(group.members);
    if (Settings::Playlists::randomize) {
        // Whole groups are shuffled, after their members were sorted, so families stay together
        // and in rank order.
        std::shuffle(groups.begin(), groups.end(), sharedRandom());
        logGroups(groups, "shuffle");
    }

    Playlists grouped;
    for (const Group& group : std::as_const(groups))
        grouped << group.members;
    return grouped;
}

// Removes the playlists that match, at most `limit` of them, and returns them in order.
template <class Predicate>
Playlists take(Playlists& from, Predicate matches, qsizetype limit = std::numeric_limits<qsizetype>::max()) {
    Playlists taken;
    // std::exchange empties `from` before the loop, so the entries that are not taken can go back
    // into it in their old order.
    for (const PlaylistPtr& playlist : std::exchange(from, {}))
        (taken.size() < limit && matches(*playlist) ? taken : from) << playlist;
    return taken;
}

Playlists takeStatus(Playlists& from, StatusType status) {
    return take(from, [status](const Playlist& playlist) { return playlist.status == status; });
}

} // namespace

QList<PlaylistPtr> PlaylistSorter::SortPlaylists(const QList<PlaylistPtr>& playlists) {
    using Limits = Settings::ServerParameters;

    Playlists remaining = byFamily(playlists);
    logPlaylists(remaining, "begin");

    // With the limit of 1, a second playlist marked as last played stays in `remaining` for the
    // later stages.
    Playlists sorted = take(remaining, std::mem_fn(&Playlist::isLastPlayed), 1);
    // Sorted again because byFamily ranked only within families; the showcases are ranked across
    // them.
    sorted << byRank(takeStatus(remaining, StatusType::Showcase));

    const auto push = [&](const QString& code, int untilLoginCount) {
        const auto isPushed = [&](const Playlist& playlist) { return playlist.code == code; };
        // The size counts the last played one and the showcases too, and is tested anew for each
        // push: with a top space of 3 and 2 entries placed, the first push can fill it and the
        // second then adds nothing.
        if (PlayersManager::loginCount < untilLoginCount && sorted.size() < Limits::playlistsTopSpace)
            sorted << take(remaining, isPushed, 1);
    };
    push(recentPlayerPlaylist, Limits::recentUser);
    push(beginnerPlaylist, Limits::beginnerUser);

    sorted << takeStatus(remaining, StatusType::Default);
    sorted << takeStatus(remaining, StatusType::Coming);
    sorted << remaining;
    logPlaylists(sorted, "end");
    return sorted;
}
