/*
 * Builds a playlist and answers the questions that depend on the manager, such as whether it was
 * played last and which icon to show. The manager is looked up at each call, and its absence gives
 * false or a fallback value.
 */
#include "model/playlists/playlist.h"

#include "model/playlists/playlist_manager.h"

#include <array>

Playlist::Playlist(QString playlistCode, QString playlistTitle, QString playlistFamily, int playlistRank,
                   CategoryType playlistCategory, StatusType playlistStatus, int playlistPrice)
    : code(std::move(playlistCode)), title(std::move(playlistTitle)), family(std::move(playlistFamily)),
      rank(playlistRank), category(playlistCategory), status(playlistStatus), price(playlistPrice) {}

bool Playlist::isLastPlayed() const {
    const PlaylistManager* manager = PlaylistManager::instance();
    return manager && manager->lastPlaylistCode == code;
}

Sprite Playlist::icon() const {
    const PlaylistManager* manager = PlaylistManager::instance();
    // Its own icon wins. Without a manager the result may be null.
    return _icon || !manager ? _icon : manager->GetDefaultIcon(category);
}

Sprite Playlist::categoryIcon() const {
    const PlaylistManager* manager = PlaylistManager::instance();
    return manager ? manager->GetCategoryIcon(category) : Sprite();
}

QString Playlist::ToString() const {
    // Indexed by enum value, so the names must follow the order of CategoryType and StatusType;
    // at() throws when one is lacking. A series X, second in family F and coming, reads "[Serie] X
    // (F 2) <Coming>".
    static constexpr std::array categoryNames{"Movie", "Serie", "Event"};
    static constexpr std::array statusNames{"Showcase", "Default", "Coming", "Closed"};

    QString text = QString("[%1] %2").arg(categoryNames.at(std::size_t(category)), title);
    if (!family.isEmpty())
        text += QString(" (%1 %2)").arg(family, QString::number(rank));
    if (status != StatusType::Default)
        text += QString(" <%1>").arg(statusNames.at(std::size_t(status)));
    if (isLastPlayed())
        text += " {Last}";
    return text;
}
