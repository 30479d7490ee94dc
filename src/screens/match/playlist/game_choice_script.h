#pragma once

#include "net/connexions.h"
#include "platform/ui/toggle.h"
#include "screens/match/playlist/playlists_scroller_controller.h"

#include <array>

// The choice of the playlist, in three tabs. Tapping one creates the challenge; its heart makes it a favourite.
class GameChoiceScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    // In the order of Tab.
    SCENE_LIST(Toggle, tabs)
    SCENE_REF(QQuickItem, content)
    SCENE_REF(PlaylistsScrollerController, scrollerController)
    SCENE_REF(QQuickItem, scroller)
    SCENE_REF(QQuickItem, favoriteTextPanel)
    SCENE_REF(QQuickItem, tutoChoose)
    SCENE_REF(QQuickItem, tutoHeart)

public:
    enum class Tab { Favorites, Series, Movies };
    static constexpr Tab DEFAULT_TAB = Tab::Movies;

    // The tab of the next visit only.
    static inline Tab selectTab = DEFAULT_TAB;

    // Back where the choice was opened from, or to the lobby from a rematch.
    Q_INVOKABLE void GoBack();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void reloadPlaylists();
    void askLastPlaylist(const Player& opponent);
    void setup();
    void sortIntoTabs();
    void openTab(Tab tab);
    void displayPlaylists();
    void onFavoriteButtonPressed(const PlaylistPtr& playlist, const std::function<void(bool)>& showHeart);
    void onMainButtonPressed(const PlaylistPtr& playlist);
    void onMatchCreated(int code);
    QList<PlaylistPtr>& playlistsOf(Tab tab) { return _playlistsCache.at(std::size_t(tab)); }

    std::optional<Tab> _activeTab;
    std::array<QList<PlaylistPtr>, 3> _playlistsCache;
    Subscription _creation;
    // Sent when the screen closes.
    PlaylistLikes _favoritePlaylistsUpdate;
};
