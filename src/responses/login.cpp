/*
 * Handles the login answer and the smaller answers about golds, profile and playlists.
 * retourConnexion checks the login's own error, runs a handler per payload, then either announces
 * success or leaves that to completeDeferredLogin when follow-up requests are pending. The
 * loginUnread flag links the two, so that a follow-up answer cannot announce a login whose reading
 * failed.
 */
#include "model/playlists/playlist_server.h"
#include "net/push/notifications.h"
#include "responses/envelope.h"
#include "responses/parsers.h"
#include "responses/promo_list.h"

namespace {

// Stays set when a payload of the last login answer threw.
bool loginUnread = false;

void retourDemandeInfosFB(const Json& payload) {
    const Fields profile(payload);
    if (const auto pseudo = profile.filledText("pseudo"))
        localPlayer().setPseudo(*pseudo);
    if (profile.find("dnaiss"))
        localPlayer().setDateNaissFB(profile.date("dnaiss"));
    if (const auto email = profile.text("email"))
        localPlayer().setEmailFB(*email);
}

void retourDemandeProfil(const Json& payload) {
    const Fields profile(payload);
    if (const auto pseudo = profile.filledText("pseudo"))
        localPlayer().setPseudo(*pseudo);
    if (const auto notif = profile.filledInteger("notif"))
        thePlayers().setNotif(*notif);
}

// The flag is set after the reading, so a lobby that throws is not marked as loaded.
void loadLobby(const Json& payload) {
    retourDemandeLobby(payload);
    theConnection().IsLobbyCharge = true;
}

} // namespace

void retourConnexion(const Json& envelope) {
    Connexions& cnx = theConnection();
    if (const int error = subRequestError(envelope, 0)) {
        cnx.OnCnxConnexion.raise(error);
        return;
    }
    // Set before anything below can throw. The login handler may already have sent follow-up
    // requests when a later payload fails, and their answers must then not report success.
    loginUnread = true;
    if (!subRequestPayload(envelope, 0))
        throw std::invalid_argument("The login answer holds no login");
    parsePayloads(envelope, {{0, retourDemandeConnexion},
                             {1, retourDemandeGolds},
                             {69, PlaylistServer::HandleResponse},
                             {15, loadLobby},
                             {10, retourDemandeInfosFB},
                             {18, retourDemandeProfil},
                             {7, retourDemandePromos},
                             {55, retourDemandeGetMessagesAmis}});
    loginUnread = false;
    cnx.cnxOk = true;
    if (thePlayers().Notif() == 1)
        Notifications::RequestToken(true);
    // The answers of those follow-up requests complete the login.
    if (cnx.changementPeriode || cnx.demande59)
        return;
    cnx.OnCnxConnexion.raise(0);
    // The flag is cleared as it is read, so one automatic login raises the lobby event once.
    if (std::exchange(cnx.connexionAutomatique, false))
        cnx.OnCnxLobby.raise(0);
}

// Called when a follow-up answer arrives. It stays silent if the last login could not be read to
// its end.
void completeDeferredLogin() {
    if (!loginUnread)
        theConnection().OnCnxConnexion.raise(0);
}

// Without a balance nothing happens, not even the event. A balance that is present but unreadable
// keeps the former golds and still raises it.
void retourDemandeGolds(const Json& payload) {
    const Json* balance = Fields(payload).find("solde");
    if (!balance)
        return;
    if (const auto golds = intOf(*balance))
        localPlayer().setGolds(*golds);
    theConnection().OnCnxGolds.raise(0);
}

void retourGolds(const Json& envelope) {
    parsePayloads(envelope, {{1, retourDemandeGolds}});
}

void retourProfil(const Json& envelope) {
    routeAnswer(envelope, 18, theConnection().OnCnxProfil, {{18, retourDemandeProfil}});
}

// An answer with an error is dropped without raising an event here.
void retourPlaylists(const Json& envelope) {
    if (subRequestError(envelope, 69) == 0)
        parsePayloads(envelope, {{69, PlaylistServer::HandleResponse}});
}
