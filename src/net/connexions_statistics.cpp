#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "platform/time/clock.h"
#include "responses/routers.h"

void Connexions::CnxLectureMusique(const QString& idMusique) {
    send("CnxLectureMusique", {{"48", {{"id_musique", idMusique}}}}, retourLectureMusique);
}

void Connexions::CnxLoupeAvatar(const QString& codejoueur) {
    send("CnxLoupeAvatar", {{"49", {{"code_joueur", codejoueur}}}}, retourLoupeAvatar);
}

void Connexions::CnxTraceBug(const QString& trace) {
    const QStringList line{Clock::now().toString("yyyy-MM-dd H:mm:ss"), GameManager::playersManager->moi->DisplayName(),
                           trace};
    send("CnxTraceBug", {{"50", {{"log", line.join(" : ")}}}}, retourTraceBug);
}
