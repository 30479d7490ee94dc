/*
 * Gives playlists their icons: the category default for closed ones, the packaged picture where
 * there is one, and otherwise a download from the file server. The packaged set is loaded by Init
 * and consulted at each refill. OnLoadComplete is raised after failed downloads too, so listeners
 * must not take it to mean that all icons were found.
 */
#include "model/playlists/playlist_manager.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/json_fields.h"
#include "net/download/download_manager.h"
#include "platform/data/resources.h"

namespace {

// Events come and go, so their icons are never packaged.
constexpr std::pair<const char*, CategoryType> categoryNames[]{{"movies", CategoryType::Movie},
                                                               {"series", CategoryType::Serie}};

DownloadManager::Request iconRequest(const PlaylistPtr& playlist) {
    // The callbacks hold the shared pointer, so the playlist outlives a Clear that happens while
    // the download is running.
    const auto onSuccess = [playlist](const HttpRequest& response, int) {
        if (const Sprite icon = Sprite::fromBytes(response.bytes())) {
            Log::Info("Playlists", playlist->ToString() + " icon downloaded");
            playlist->setIcon(icon);
        } else {
            // The playlist keeps the icon it had; if that is null, Playlist::icon falls back to
            // the category default.
            Log::Error("Playlists", playlist->ToString() + " icon downloaded but texture is null");
        }
    };
    const auto onFailure = [playlist](const HttpRequest& response, int) {
        Log::Error("Playlists", playlist->ToString() + " failed to download: " + response.error());
    };
    return {Settings::fileServerUrl() + Settings::RepertoireIconesPlaylists + playlist->code + ".png", onSuccess,
            onFailure};
}

void onIconsLoaded() {
    Log::Info("Playlists", "Icons loaded");
    PlaylistManager::OnLoadComplete.raise();
}

void onIconsFailed() {
    Log::Error("Playlists", "Icons loaded error");
    // Raised here as well, so that listeners are not left waiting after a failure.
    PlaylistManager::OnLoadComplete.raise();
}

} // namespace

// The configuration gives, for each category, the name of a picture by playlist code; "0" is the default icon.
void PlaylistManager::loadPackagedIcons() {
    Log::Info("Playlists", "Load sprites from local");
    // A missing or malformed configuration counts as an empty one and leaves no packaged icons.
    const Json config = parseJson(Resources::text("Configuration/Playlists").value_or("")).value_or(Json());
    _icons.clear();
    for (const auto& [name, category] : categoryNames)
        for (const auto& [code, picture] : Utils::CastDict(objectField(config, name)))
            _icons[category].insert(code, Sprite::packaged("art/playlists/" + textOf(picture)));
}

Sprite PlaylistManager::GetCategoryIcon(CategoryType category) const {
    // Events share the movie picture.
    return category == CategoryType::Serie ? serieSprite : movieSprite;
}

void PlaylistManager::settleIcons() {
    std::vector<DownloadManager::Request> requests;
    for (const PlaylistPtr& playlist : std::as_const(_playlists)) {
        // Tested first, so a closed playlist causes no download and does not show its own packaged
        // picture.
        if (playlist->status == StatusType::Closed)
            playlist->setIcon(GetDefaultIcon(playlist->category));
        else if (const Sprite icon = GetIcon(playlist->code, playlist->category))
            playlist->setIcon(icon);
        else
            requests.push_back(iconRequest(playlist));
    }
    if (requests.empty()) {
        Log::Info("Playlists", "No icons to download");
        // With nothing to download, the event is raised before OnAdded returns, so listeners must
        // have subscribed before the fill.
        onIconsLoaded();
        return;
    }
    DownloadManager::instance->Execute({this, std::move(requests), onIconsLoaded, onIconsFailed});
}
