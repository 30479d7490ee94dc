/*
 * Builds the posts that look for opponents and rankings: players by affinity, recent players, past
 * opponents, player details, periods and the ranking itself. Each method wraps its helper's
 * parameters under a sub-request number and leaves the answer to a router. CnxClassement does more
 * than post, as it first empties the shared ranking list.
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

Json CnxDemandeJoueursAffinite(int numpage) {
    // The code sent is that of the current player, so moi must be set before a page is asked for.
    return {{"code_joueur", GameManager::playersManager->moi->Code}, {"num_page", numpage}};
}

Json CnxDemandeJoueursRecents(int numpage) {
    // Recent players take the same parameters. The sub-request number, 37 instead of 36, and the
    // router tell the two lists apart.
    return CnxDemandeJoueursAffinite(numpage);
}

Json CnxDemandeAffinites(const QString& codejoueur) {
    return {{"code_joueur", codejoueur}};
}

Json CnxDemandeAdversaires(const QString& codeJoueur) {
    return {{"code_joueur", codeJoueur}};
}

Json CnxDemandeInfosPeriode(int encours, int prec) {
    return {{"encours", QString::number(encours)}, {"prec", QString::number(prec)}};
}

Json CnxDemandeClassement(const QString& typeClass, bool autourDeMoi, const QString& idPlaylist, bool recents) {
    return {{"type_clsst", typeClass},
            {"moi", flagText(autourDeMoi)},
            {"id_playlist", idPlaylist},
            {"adv", flagText(recents)}};
}

} // namespace

void Connexions::CnxJoueursAffinite(int numpage) {
    send("CnxJoueursAffinite", {{"36", CnxDemandeJoueursAffinite(numpage)}}, retourJoueursAffinite);
}

void Connexions::CnxJoueursRecents(int numpage) {
    send("CnxJoueursRecents", {{"37", CnxDemandeJoueursRecents(numpage)}}, retourJoueursRecents);
}

void Connexions::CnxAffinites(const QString& codejoueur) {
    send("CnxAffinites", {{"38", CnxDemandeAffinites(codejoueur)}}, retourAffinites);
}

void Connexions::CnxAdversaires(const QString& codeJoueur) {
    send("CnxAdversaires", {{"24", CnxDemandeAdversaires(codeJoueur)}}, retourAdversaires);
}

void Connexions::CnxInfosJoueurs() {
    send("CnxInfosJoueurs", {{"39", CnxDemandeInfosJoueurs()}}, retourInfosJoueurs);
}

void Connexions::CnxInfosPeriode(int encours, int prec) {
    send("CnxInfosPeriode", {{"21", CnxDemandeInfosPeriode(encours, prec)}}, retourInfosPeriode);
}

void Connexions::CnxClassement(const QString& typeClass, bool autourDeMoi, const PlaylistPtr& playlist, bool recents) {
    // The list, if there is one, is emptied in place before the post leaves, so that the entries
    // of an earlier ranking do not stay while the answer is awaited or after a failure.
    if (auto& ranking = GameManager::playersManager->ListeJoueursClassement)
        ranking->clear();
    // A null playlist is allowed and goes out as an empty id.
    const QString idPlaylist = playlist ? playlist->code : QString();
    send("CnxCLassement",
         {{"46", CnxDemandeClassement(typeClass, autourDeMoi, idPlaylist, recents)},
          {"59", CnxDemandeNbDefisEnAttente()}},
         retourClassement);
}
