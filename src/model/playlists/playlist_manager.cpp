/*
 * Holds the playlists and my xp and like for each, and marks the list as stale by raising reload.
 * A refill goes through Clear, then Add per playlist, then OnAdded, which lowers the flag, starts
 * the timer and settles the icons. The timer or a change of language raises the flag again; the
 * fetching itself is left to whoever reads it.
 */
#include "model/playlists/playlist_manager.h"

#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "core/log/log.h"

namespace {

constexpr auto reloadTimer = "SetReload";
constexpr float testReloadSeconds = 10;

} // namespace

void PlaylistManager::Init() {
    Log::Info("Playlists", "Init");
    if (Settings::prod())
        testReload = false;
    loadPackagedIcons();
    // Dropping the previous subscription first keeps a repeated Init from listening twice.
    _languageSubscription.cancel();
    _languageSubscription = listen(LanguageManager::OnLanguageChanged, &PlaylistManager::SetReload);
}

void PlaylistManager::onDisable() {
    // Stops the timer but not the language subscription.
    cancelInvoke(reloadTimer);
}

PlaylistPtr PlaylistManager::Item(const QString& code) const {
    const auto found = std::ranges::find(_playlists, code, &Playlist::code);
    return found == _playlists.end() ? nullptr : *found;
}

QList<PlaylistPtr> PlaylistManager::availablePlaylists() const {
    // Filters a copy, so closed playlists stay in _playlists and Item still finds them.
    QList<PlaylistPtr> available = _playlists;
    available.removeIf([](const PlaylistPtr& playlist) { return playlist->status == StatusType::Closed; });
    return available;
}

std::optional<UserPlaylistInfo> PlaylistManager::GetUserInfo(const QString& code) const {
    if (!_userPlaylistsInfo.contains(code))
        return {};
    return _userPlaylistsInfo[code];
}

void PlaylistManager::SetUserXP(const QString& code, int xp) {
    // The check matters because operator[] on a QMap would create an entry for an unknown code.
    if (_userPlaylistsInfo.contains(code))
        _userPlaylistsInfo[code].xp = xp;
    else
        Log::Warn("Playlists", "Playlist " + code + " is missing");
}

void PlaylistManager::SetUserLike(const QString& code, bool like) {
    if (_userPlaylistsInfo.contains(code))
        _userPlaylistsInfo[code].like = like;
}

void PlaylistManager::Clear() {
    _playlists.clear();
    _userPlaylistsInfo.clear();
}

void PlaylistManager::Add(const PlaylistPtr& playlist, int xp, bool like) {
    // Callers must check Exists first: a repeated code would stand twice in the list but share one
    // state entry.
    _playlists.append(playlist);
    _userPlaylistsInfo.insert(playlist->code, {xp, like});
}

void PlaylistManager::OnAdded() {
    Log::Info("Playlists", "setTick");
    reload = false;
    // Cancelled so that the new fill gets its full delay.
    cancelInvoke(reloadTimer);
    // The setting is in minutes and the timer in seconds: 30 becomes 1800.
    const float delay = testReload ? testReloadSeconds : float(Settings::Playlists::reloadDelay) * 60;
    invoke(reloadTimer, delay, [this] { SetReload(); });
    settleIcons();
}

void PlaylistManager::SetReload() {
    // A pending timer has nothing left to do once the list is marked stale.
    cancelInvoke(reloadTimer);
    Log::Info("Playlists", "SetReload");
    reload = true;
}

void PlaylistManager::SetAffinity(float totalCompatibilityPercent, const PlaylistsXP& playlistsXP) {
    opponentAffinityInfo = {totalCompatibilityPercent, playlistsXP};
}

void PlaylistManager::AddAffinities(const QString& opponentCode, float totalCompatibilityPercent,
                                    const PlaylistsXP& playlistsXP) {
    opponentAffinitiesInfo.insert(opponentCode, {totalCompatibilityPercent, playlistsXP});
}
