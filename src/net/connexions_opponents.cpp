#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

Json pageOfMyOpponents(int numpage) {
    return {{"code_joueur", GameManager::playersManager->moi->Code}, {"num_page", numpage}};
}

} // namespace

void Connexions::CnxJoueursAffinite(int numpage) {
    send("CnxJoueursAffinite", {{"36", pageOfMyOpponents(numpage)}}, retourJoueursAffinite);
}

void Connexions::CnxJoueursRecents(int numpage) {
    send("CnxJoueursRecents", {{"37", pageOfMyOpponents(numpage)}}, retourJoueursRecents);
}

void Connexions::CnxAffinites(const QString& codejoueur) {
    send("CnxAffinites", {{"38", {{"code_joueur", codejoueur}}}}, retourAffinites);
}

void Connexions::CnxAdversaires(const QString& codeJoueur) {
    send("CnxAdversaires", {{"24", {{"code_joueur", codeJoueur}}}}, retourAdversaires);
}

void Connexions::CnxInfosJoueurs() {
    send("CnxInfosJoueurs", {{"39", CnxDemandeInfosJoueurs()}}, retourInfosJoueurs);
}

void Connexions::CnxInfosPeriode(int encours, int prec) {
    send("CnxInfosPeriode", {{"21", {{"encours", QString::number(encours)}, {"prec", QString::number(prec)}}}},
         retourInfosPeriode);
}

void Connexions::CnxClassement(const QString& typeClass, bool autourDeMoi, const PlaylistPtr& playlist, bool recents) {
    if (auto& ranking = GameManager::playersManager->ListeJoueursClassement)
        ranking->clear();
    const Json parameters{{"type_clsst", typeClass},
                          {"moi", flagText(autourDeMoi)},
                          {"id_playlist", playlist ? playlist->code : QString()},
                          {"adv", flagText(recents)}};
    send("CnxCLassement", {{"46", parameters}, {"59", noParameters()}}, retourClassement);
}
