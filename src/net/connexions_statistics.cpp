/*
 * Reports single events to the server, a track listened to, an avatar enlarged or a line of trace,
 * each as a post with one sub-request and its own router.
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "platform/time/clock.h"
#include "responses/routers.h"

namespace {

Json CnxDemandeLectureMusique(const QString& idMusique) {
    return {{"id_musique", idMusique}};
}

Json CnxDemandeLoupeAvatar(const QString& codejoueur) {
    return {{"code_joueur", codejoueur}};
}

Json CnxDemandeTraceBug(const QString& trace) {
    // The line joins the time, the player's name and the trace. The hour has no leading zero, so
    // seven minutes past nine reads 9:07:00.
    const QStringList line{Clock::now().toString("yyyy-MM-dd H:mm:ss"), GameManager::playersManager->moi->DisplayName(),
                           trace};
    return {{"log", line.join(" : ")}};
}

} // namespace

void Connexions::CnxLectureMusique(const QString& idMusique) {
    send("CnxLectureMusique", {{"48", CnxDemandeLectureMusique(idMusique)}}, retourLectureMusique);
}

void Connexions::CnxLoupeAvatar(const QString& codejoueur) {
    send("CnxLoupeAvatar", {{"49", CnxDemandeLoupeAvatar(codejoueur)}}, retourLoupeAvatar);
}

void Connexions::CnxTraceBug(const QString& trace) {
    send("CnxTraceBug", {{"50", CnxDemandeTraceBug(trace)}}, retourTraceBug);
}
