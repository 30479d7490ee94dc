/*
 * Tells film posters from record covers by their address, and reports to the game server a picture
 * that its host answers with 404.
 */
#include "screens/music/track/track_poster.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"
#include "platform/http/http_request.h"

namespace {

constexpr auto NoAddress = "-1";
constexpr int NotFound = 404;

} // namespace

bool isFilmPoster(const QString& posterUrl) {
    return posterUrl.contains("Video") || posterUrl == NoAddress;
}

// The strings are taken by value because the routine still reads them after its wait, when the
// caller's may be gone.
Routine checkPoster(QString posterUrl, QString musicId) {
    if (posterUrl == NoAddress)
        co_return;
    const auto head = HttpRequest::head(posterUrl);
    co_await HttpRequest::finished(head);
    // Only a 404 is reported; a 500, for instance, ends here without a trace.
    if (head->status() != NotFound)
        co_return;

    Log::Error("affiche non disponible, url = " + posterUrl + "erreur : " + head->error());
    const auto report = Connexions::GetServerRequest<ServerRequestPosterNonAvailable>();
    report->Prepare(musicId, isFilmPoster(posterUrl) ? "Video" : "Music");
    GameManager::cnx->SendRequest(report);
}
