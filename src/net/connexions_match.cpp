/*
 * Builds the posts about challenges, from the lobby to the results, and hands them to send. A
 * method gathers its sub-requests into one batch, keyed by number, so that one post and one router
 * serve them all. CnxNouveauDefi and CnxRepondre also set etape and chronologieResultatPartie and
 * clear DefiPrecedent before they post. The helper functions read MatchManager and DataStorage for
 * what the arguments do not give, and the one for a new challenge may change the creation type as
 * it does so.
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

using CreationType = MatchManager::CreationType;

// The creation type of a challenge that replaces one whose excerpts could not be played.
constexpr int AfterCancellation = 10;

QString nameOf(CreationType type) {
    // The position in the list is the numeric value of the type, so the order must follow the
    // enum: 2 gives "Random". A value past the end gives an empty string.
    static const QStringList names{"0",           "Solo",    "Random",    "Facebook", "Affinity",
                                   "ReturnMatch", "Recents", "Messenger", "Recovery", "Ranking"};
    return names.value(int(type));
}

// An opponent is named by his Facebook id, else by his code; "0" is neither.
QString getCodeJoueur(const PlayerPtr& p) {
    // A null player, or one with neither name, gives an empty string. With Facebook id "0" and
    // code "AB12" the loop passes over the first and returns "AB12".
    if (p)
        for (const QString& name : {p->getIDFB(), p->Code})
            if (!name.isEmpty() && name != "0")
                return name;
    return {};
}

Json CnxDemandeNouveauDefi(const QString& idplaylist, const PlayerPtr& p, bool cancelDefi) {
    MatchManager& match = *MatchManager::instance();
    const bool rematch = !match.NouvelleCreationDefi && !match.soloMode;
    // The affinities are cleared before the type can be overwritten below. In the other order a
    // rematch that started from an affinity would no longer be seen as one here.
    if (match.creationType == CreationType::Affinity)
        if (auto* playlists = PlaylistManager::instance())
            playlists->ClearAffinities();
    if (rematch)
        match.creationType = CreationType::ReturnMatch;
    // A cancellation changes the number sent but not creationType, so the log shows both: a
    // cancelled challenge of type 2 reads 10 [Random].
    const int creation = cancelDefi ? AfterCancellation : int(match.creationType);
    Log::Info("Serveur", "Type création défi : {0} [{1}]", creation, nameOf(match.creationType));

    // In solo mode the opponent's code is the ghost's, whatever player was passed. The names still
    // come from p and are empty when it is null.
    return {{"id_playlist", idplaylist},
            {"id_type_jeu", 1},
            {"code_adv", match.soloMode ? Player::ghostCode : getCodeJoueur(p)},
            {"nom_adv", p ? p->LastName : QString()},
            {"prenom_adv", p ? p->FirstName() : QString()},
            {"revanche", flagText(rematch)},
            {"type_crea", creation}};
}

Json CnxDemandeResultatPartie(const QString& code_adv, const QString& chronologie, const QString& idfb = {}) {
    return {{"code_adv", code_adv}, {"chronologie", chronologie}, {"idfb", idfb}};
}

Json CnxDemandeEnvoiReponses(const QString& code_adv, const QList<int>& reponses, const QList<int>& temps,
                             const QList<int>& scores) {
    std::vector<Json> answers;
    // The answers set the count. With three answers and two times, value(2) gives 0 for the third
    // chrono, where a plain index would be out of range.
    for (int i = 0; i < reponses.size(); ++i)
        answers.push_back({{"id_reponse", reponses[i]}, {"chrono", temps.value(i)}, {"score", scores.value(i)}});
    return {{"code_adv", code_adv},
            {"best_score_periode", QString::number(DataStorage::GetInt("BestScorePeriod", 0, true))},
            {"best_score", QString::number(DataStorage::GetInt("BestScore", 0, true))},
            {"tab_reponses", numbered(answers)}};
}

Json CnxDemandeRepondre(const QString& code_adv) {
    return {{"code_adv", code_adv}};
}

Json CnxDemandeActionDefi(const QString& code_adv, int action, const QString& idMusique) {
    return {{"code_adv", code_adv}, {"action", action}, {"musique", idMusique}};
}

} // namespace

void Connexions::CnxLobby() {
    send("CnxLobby", {{"15", CnxDemandeLobby()}, {"1", CnxDemandeGolds()}, {"39", CnxDemandeInfosJoueurs()}},
         retourLobby);
}

void Connexions::CnxNouveauDefi(const QString& idplaylist, const PlayerPtr& p, bool /*fromAffinite*/, bool cancelDefi) {
    Log::Info("CnxNouveauDefi " + (p ? p->ToString() : QString()));
    Json batch{{"8", CnxDemandeNouveauDefi(idplaylist, p, cancelDefi)}, {"1", CnxDemandeGolds()}};
    if (p)
        batch["9"] = CnxDemandeResultatPartie(p->Code, "prec", p->getIDFB());
    // The state is set before send, so that it is in place when retourNouveauDefi gets the answer,
    // and no earlier DefiPrecedent is left to be taken for the one asked for.
    etape = 1;
    chronologieResultatPartie = "prec";
    adversaireIsInvitableFriend = p && p->InvitableFriend;
    GameManager::playersManager->DefiPrecedent.reset();
    send("CnxNouveauDefi", std::move(batch), retourNouveauDefi);
}

void Connexions::CnxRepondre(const QString& code_adv) {
    Json batch{{"17", CnxDemandeRepondre(code_adv)},
               {"1", CnxDemandeGolds()},
               {"9", CnxDemandeResultatPartie(code_adv, "prec")}};
    etape = 2;
    chronologieResultatPartie = "prec";
    GameManager::playersManager->DefiPrecedent.reset();
    send("CnxRepondre", std::move(batch), retourRepondre);
}

void Connexions::CnxEnvoiReponses(const QString& code_adv, const QList<int>& reponses, const QList<int>& temps,
                                  const QList<int>& scores) {
    Json batch{{"11", CnxDemandeEnvoiReponses(code_adv, reponses, temps, scores)}, {"1", CnxDemandeGolds()}};
    const DefiPtr& defi = GameManager::playersManager->DefiEnCours;
    // The result is asked for during turn 1 of the current challenge, or whenever the setting
    // forces it, even with no current challenge. Otherwise chronologieResultatPartie keeps its
    // earlier value.
    if ((defi && defi->TourEnCours == 1) || Settings::requestResultsOnFirstTurn) {
        chronologieResultatPartie = "encours";
        batch["9"] = CnxDemandeResultatPartie(code_adv, chronologieResultatPartie);
    }
    send("CnxEnvoiReponses", std::move(batch), retourEnvoiReponses);
}

void Connexions::CnxResultatPartie() {
    const MatchManager& match = *MatchManager::instance();
    // The opponent comes from MatchManager and not from an argument. When it is null the code and
    // the id go out empty.
    const PlayerPtr& p = match.player;
    send("CnxResultatPartie",
         {{"9", CnxDemandeResultatPartie(p ? p->Code : QString(), match.previousResults ? "prec" : "encours",
                                         p ? p->getIDFB() : QString())}},
         retourResultatPartie);
}

void Connexions::CnxActionDefi(const QString& code_adv, int action, const QString& idMusique) {
    send("CnxActionDefi", {{"16", CnxDemandeActionDefi(code_adv, action, idMusique)}}, retourActionDefi);
}

void Connexions::CnxNbDefisEnAttente() {
    send("CnxNbDefisEnAttente", {{"59", CnxDemandeNbDefisEnAttente()}}, retourNbDefisEnAttente);
}
