#pragma once

#include "core/app/mono_singleton.h"
#include "model/playlists/playlist.h"

// My own state of one playlist.
struct UserPlaylistInfo {
    int xp = 0;
    bool like = false;
};

// How close one opponent's tastes are to mine.
struct OpponentAffinityInfo {
    float totalCompatibilityPercent = 0;
    // His experience by playlist code, in the server's order.
    QList<std::pair<QString, int>> playlistsXP;
};

// Owns the playlists, my state of each, their icons and the opponents' affinities, and knows when the list is stale.
class PlaylistManager : public Component, public MonoSingleton<PlaylistManager> {
    Q_OBJECT
    QML_ELEMENT
    // Makes the list stale after ten seconds. Never in production.
    SCENE_VALUE(bool, testReload, false)

public:
    using PlaylistsXP = decltype(OpponentAffinityInfo::playlistsXP);

    // The icons of a freshly filled list are settled.
    static inline Event<> OnLoadComplete;
    // The playlist that an opening link named.
    static inline QString urlPlaylistId;

    const Sprite movieSprite = Sprite::icon("movie");
    const Sprite serieSprite = Sprite::icon("tv");

    QString lastPlaylistCode;
    // The list must be asked for again.
    bool reload = false;
    // By opponent code.
    QMap<QString, OpponentAffinityInfo> opponentAffinitiesInfo;
    // With the current opponent.
    std::optional<OpponentAffinityInfo> opponentAffinityInfo;

    void Init();

    // Null when no playlist has that code.
    PlaylistPtr Item(const QString& code) const;
    bool Exists(const QString& code) const { return Item(code) != nullptr; }
    // All but the closed ones.
    QList<PlaylistPtr> availablePlaylists() const;

    std::optional<UserPlaylistInfo> GetUserInfo(const QString& code) const;
    void SetUserXP(const QString& code, int xp);
    void SetUserLike(const QString& code, bool like);

    void Clear();
    void Add(const PlaylistPtr& playlist, int xp, bool like);
    // Ends a fill: restarts the reload timer and settles the icons.
    void OnAdded();
    void SetReload();

    void SetAffinity(float totalCompatibilityPercent, const PlaylistsXP& playlistsXP);
    void AddAffinities(const QString& opponentCode, float totalCompatibilityPercent, const PlaylistsXP& playlistsXP);
    void ClearAffinities() { opponentAffinitiesInfo.clear(); }

    // The packaged icons; null when there is none.
    Sprite GetIcon(const QString& code, CategoryType category) const { return _icons.value(category).value(code); }
    Sprite GetDefaultIcon(CategoryType category) const { return GetIcon("0", category); }
    Sprite GetCategoryIcon(CategoryType category) const;

protected:
    void onDisable() override;

private:
    void loadPackagedIcons();
    void settleIcons();

    QList<PlaylistPtr> _playlists;
    QMap<QString, UserPlaylistInfo> _userPlaylistsInfo;
    QMap<CategoryType, QMap<QString, Sprite>> _icons;
    Subscription _languageSubscription;
};
