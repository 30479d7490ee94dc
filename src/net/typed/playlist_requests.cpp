/*
 * Passes the playlist answers on to the model: a whole object to PlaylistServer, or a single code
 * to PlaylistManager.
 */
#include "net/typed/playlist_requests.h"

#include "core/log/log.h"
#include "model/playlists/playlist_manager.h"
#include "model/playlists/playlist_server.h"

void ServerRequestPlaylists::readPayload(const Json& payload) {
    if (payload.is_object())
        PlaylistServer::HandleResponse(payload);
}

void ServerRequestLastPlaylist::readPayload(const Json& payload) {
    const Json* playlistId = field(payload, "id_playlist");
    if (!playlistId)
        return;
    const QString code = textOf(*playlistId);
    Log::Info("Playlists", "Last: " + code);
    // An empty code or an absent manager leaves the last code as it was.
    if (auto* playlists = PlaylistManager::instance(); playlists && !code.isEmpty())
        playlists->lastPlaylistCode = code;
}
