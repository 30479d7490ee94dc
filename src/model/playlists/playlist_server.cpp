/*
 * Replaces the manager's playlists with those of a server answer, by way of Clear, one addPlaylist
 * per entry and OnAdded. An entry without a code or title, or with a code already added, is
 * skipped and the others still go in.
 */
#include "model/playlists/playlist_server.h"

#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/json_fields.h"
#include "model/playlists/playlist_manager.h"

namespace {

std::optional<QString> expectedField(const Json& entry, const char* key) {
    auto text = textField(entry, key);
    if (!text)
        Log::Warn("Server", QString("Playlist: Missing %1 field").arg(key));
    return text;
}

void addPlaylist(PlaylistManager& manager, const Json& entry) {
    const auto code = expectedField(entry, "code");
    // The title is looked up once a code is found, so testing the title covers both and one
    // warning is logged.
    const auto title = code ? expectedField(entry, "lib") : std::nullopt;
    if (!title)
        return;
    if (manager.Exists(*code)) {
        Log::Warn("Server", "Playlist: Duplicate code " + *code);
        return;
    }
    // A missing field is logged and read as empty text, which gives 0 for numbers, false for the
    // like, and the Movie and Default values.
    const auto field = [&](const char* key) { return expectedField(entry, key).value_or(""); };
    const QString family = field("famille");
    const bool like = field("favori") == "1";
    const int rank = field("ordre").toInt();
    const int xp = field("expj").toInt();
    const CategoryType category = Playlist::categoryTypes.value(field("cat"), CategoryType::Movie);
    const StatusType status = Playlist::statusTypes.value(field("etat"), StatusType::Default);
    manager.Add(std::make_shared<Playlist>(*code, *title, family, rank, category, status), xp, like);
}

} // namespace

void PlaylistServer::HandleResponse(const Json& payload) {
    const Json* list = member(payload, "tab_codes_pl");
    PlaylistManager* manager = PlaylistManager::instance();
    // An answer without the list leaves the present playlists untouched, whereas an empty list
    // clears them.
    if (!list || !manager)
        return;
    const std::vector<Json> entries = Utils::GetListFromObject(*list);
    manager->Clear();
    for (const Json& entry : entries)
        addPlaylist(*manager, entry);
    Log::Info("Playlists", "Playlists added");
    // Must come last, since the icons are settled for the playlists present at this moment.
    manager->OnAdded();
}
