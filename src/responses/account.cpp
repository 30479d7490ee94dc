/*
 * Handles the answers to account requests, from signing out to creating an account. Profile edits
 * and new accounts change the local player only on error 0, and their outcome is raised last, so
 * that listeners find the player up to date. The values of a profile edit are not read from the
 * answer: they are taken from the connection's fields ending in "tmp".
 */
#include "core/l10n/culture.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "model/playlists/playlist_server.h"
#include "net/facebook/ks_facebook.h"
#include "net/push/notifications.h"
#include "responses/envelope.h"
#include "responses/parsers.h"
#include "responses/promo_list.h"

namespace {

// An empty field leaves the player's value as it is. The stored texts have the player's code in
// their key, which keeps accounts on one device apart.
void applyPendingProfile() {
    const Connexions& cnx = theConnection();
    Player& me = localPlayer();
    if (!cnx.pseudotmp.isEmpty()) {
        me.setPseudo(cnx.pseudotmp);
        DataStorage::SetString("Pseudo_" + me.Code, cnx.pseudotmp);
    }
    if (!cnx.passtmp.isEmpty()) {
        me.Pass = cnx.passtmp;
        DataStorage::SetString("Pass_" + me.Code, cnx.passtmp);
    }
    if (cnx.naisstmp)
        me.setDateNaiss(cnx.naisstmp);
    if (!cnx.emailtmp.isEmpty()) {
        me.setEmailKS(cnx.emailtmp);
        DataStorage::SetString("EmailKS_" + me.Code, cnx.emailtmp);
    }
}

} // namespace

// The envelope is not looked at: the local session ends whatever the server answered.
void retourDeconnexion(const Json& /*envelope*/) {
    Player& me = localPlayer();
    thePlayers().setToken({});
    theConnection().cnxOk = false;
    Notifications::SetBadge(-1);
    // Taken first: clearFacebook() empties it.
    const QString code = me.Code;
    me.clearFacebook();
    me.setEmailKS({});
    me.Pass.clear();
    DataStorage::DeleteKey("last_codejoueur");
    DataStorage::DeleteKey("EmailKS_" + code);
    DataStorage::DeleteKey("Pass_" + code);
}

void retourChangeLangue(const Json& envelope) {
    // A guest's pseudo is the word for "guest" and four digits.
    if (Player& me = localPlayer(); me.Invite)
        me.setPseudo(Culture::locale().toLower(translate("serveur.invite")).remove(' ') + me.Pseudo().right(4));
    parsePayloads(envelope, {{69, PlaylistServer::HandleResponse}, {7, retourDemandePromos}});
    // Now that the server knows the language, the house players among the friends bear its tag.
    if (GameManager::facebook)
        GameManager::facebook->refreshFriendNames();
}

void retourPassOublie(const Json& envelope) {
    routeAnswer(envelope, 53, theConnection().OnCnxPassOublie);
}

void retourPlaylistFavorite(const Json& envelope) {
    routeAnswer(envelope, 47, theConnection().OnCnxPlaylistFavorite);
}

void retourModifProfil(const Json& envelope) {
    const int error = subRequestError(envelope, 54);
    if (error == 0)
        applyPendingProfile();
    theConnection().OnCnxModifProfil.raise(error);
}

void retourCreerCompte(const Json& envelope) {
    const int error = subRequestError(envelope, 22);
    if (error == 0) {
        parsePayloads(envelope, {{22, retourDemandeCreerCompte}, {1, retourDemandeGolds}, {15, retourDemandeLobby}});
        // Comes after the parsers, so an exception from one of them skips both this line and the
        // event below.
        localPlayer().Invite = false;
    }
    theConnection().OnCnxCreerCompte.raise(error);
}
