/*
 * Logs the player in and out and creates accounts. CnxConnexion settles the credentials,
 * checkFacebookTokenForBusiness may delay the rest until a token arrives, and sendLoginRequest
 * then assembles one batch with the login, golds, promos, lobby and playlists. The builders read
 * the current player record, so it must be up to date before they run. recoencours tells a silent
 * re-login from an ordinary one and protects the pending credentials.
 */
#include "net/connexions.h"

#include "core/app/device_info.h"
#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/language_manager.h"
#include "core/log/log.h"
#include "core/log/secrets.h"
#include "core/storage/data_storage.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/facebook/ks_facebook.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

// Needs playersManager and its `moi` to exist already.
Player& me() {
    return *GameManager::playersManager->moi;
}

QString languageCode() {
    return LanguageManager::instance ? LanguageManager::instance->GetLanguageCode() : QString();
}

// What a login and an account creation both say of the device.
Json deviceParameters() {
    const auto* countries = CountryManager::instance();
    return {{"device_model", DeviceInfo::model()},
            {"device_type", Device::kind()},
            {"device_OS", DeviceInfo::system()},
            {"decalage_utc", QString::number(GameManager::gmtGap)},
            {"code_pays", countries ? countries->GetCountryCode() : QString()}};
}

Json CnxDemandeConnexion(const QString& email, const QString& pass, const QString& invite, const QString& type) {
    // An empty email or pass falls back to the player record, each on its own, so values that
    // CnxConnexion has cleared are filled from there.
    Json parameters{{"idfb", me().getIDFB()},
                    {"token_for_business", me().fbTokenForBusiness},
                    {"invite", invite},
                    {"idapp", me().Idapp()},
                    {"mdp", pass.isEmpty() ? me().Pass : pass},
                    {"email", email.isEmpty() ? me().EmailKS() : email},
                    {"langue_jeu", languageCode()}};
    parameters.update(deviceParameters());
    parameters["type"] = type;
    parameters["segment"] = Settings::segmentId();
    // The flag is stored while the request is built, with or without a playlist id to send. Only
    // the first login can therefore carry one, and the exchange clears the id as it is used.
    if (!DataStorage::HasKey("firstLogin")) {
        if (!PlaylistManager::urlPlaylistId.isEmpty())
            parameters["id_playlist"] = std::exchange(PlaylistManager::urlPlaylistId, {});
        DataStorage::SetInt("firstLogin", 1);
    }
    return parameters;
}

Json CnxDemandeInfosFB() {
    // Without a birth date the key is still sent, with an empty text, unlike in
    // CnxDemandeModifProfil, which leaves out empty values.
    return {{"prenom", me().FirstName()}, {"nom", me().LastName},
            {"genre", me().Gender},       {"email", me().EmailFB()},
            {"locale", me().Locale},      {"dnaiss", me().DateNaissFB().value_or(QDate()).toString(Qt::ISODate)},
            {"nbamis", me().NbAmis()},    {"nbamisinv", me().NbAmisInv()}};
}

Json CnxDemandeCreerCompte() {
    Json parameters{{"mail", me().EmailKS()},
                    {"mdp", me().Pass},
                    {"pseudo", me().Pseudo()},
                    {"langue_jeu", languageCode()},
                    {"idapp", me().Idapp()}};
    parameters.update(deviceParameters());
    parameters["invite"] = "0";
    return parameters;
}

// Runs the callback at once if there is no Facebook id or the token is already known; otherwise
// the callback waits for the token, so a login may leave well after CnxConnexion has returned.
void checkFacebookTokenForBusiness(const Action& callback) {
    if (me().getIDFB().isEmpty() || !me().fbTokenForBusiness.isEmpty()) {
        callback();
        return;
    }
    GameManager::facebook->GetTokenForBusiness([callback](const QString& token) {
        me().fbTokenForBusiness = token;
        callback();
    });
}

Json CnxDemandeDeconnexion() {
    // The logout has no parameters, but its number must still stand in the batch with a value.
    return Json::object();
}

} // namespace

void Connexions::CnxConnexionManuelle(QString email, QString pass, const QString& invite, const QString& type) {
    // A re-login still pending would otherwise take this login for its own: the credentials would not be stored, the
    // posts that waited for it would go out under this account, and its own late answer would sign the last player in
    // again.
    abandonRelogins();
    CnxConnexion(std::move(email), std::move(pass), invite, type);
}

void Connexions::CnxConnexion(QString email, QString pass, const QString& invite, const QString& type) {
    Log::Info("Reseau", "CnxConnexion0 " + invite + " / " + maskedCredential(email));
    // Fills in the credentials stored for the last player, each only if the caller left it empty.
    // With the code "42" the keys are "EmailKS_42" and "Pass_42".
    if (const QString code = DataStorage::GetString("last_codejoueur"); !code.isEmpty()) {
        if (email.isEmpty())
            email = DataStorage::GetString("EmailKS_" + code);
        if (pass.isEmpty())
            pass = DataStorage::GetString("Pass_" + code);
    }
    Log::Info("Reseau", "CnxConnexion1 " + invite + " / " + maskedCredential(email));

    // Guests and Facebook players have no credentials of their own.
    if (invite == "1" || pass.isEmpty()) {
        // Both go together, so an address whose password is missing is not passed on alone.
        email.clear();
        pass.clear();
    }
    // A silent re-login leaves the pending values as they are, since they may belong to a profile
    // edit that still awaits its answer.
    if (!recoencours) {
        emailtmp = email;
        passtmp = pass;
    }
    Log::Info("Reseau", "CnxConnexion2 " + textOf(recoencours) + " / " + maskedCredential(emailtmp));
    // Captured by value, because the token may arrive after the arguments are gone.
    checkFacebookTokenForBusiness(callback([=, this] { sendLoginRequest(email, pass, invite, type); }));
}

void Connexions::sendLoginRequest(const QString& email, const QString& pass, const QString& invite,
                                  const QString& type) {
    // The login answer may set these again; a value left from an earlier login must not affect how
    // this one completes.
    changementPeriode = false;
    demande59 = false;

    const QString guest = invite.isEmpty() ? flagText(me().isInvite()) : invite;
    Json batch{
        {"0", CnxDemandeConnexion(email, pass, guest, type)}, {"1", CnxDemandeGolds()}, {"7", CnxDemandePromos()}};
    // `pass` is the argument, not the record's password: it is empty here when CnxConnexion found
    // no stored password or cleared it for a guest. A guest is then excluded by the second test.
    if (GameManager::facebook->isLoggedIn() && guest == "0" && pass.isEmpty())
        batch["10"] = CnxDemandeInfosFB();
    batch["15"] = CnxDemandeLobby();
    batch["69"] = CnxDemandePlaylists();
    // Needs a Facebook id, a stored choice of exactly 1 and a token. With nothing stored the
    // default of -1 fails the test, and the login goes without this part.
    if (!me().getIDFB().isEmpty() && DataStorage::GetInt("notif", -1) == 1)
        if (const QString registrationId = DataStorage::GetString("notiftoken"); !registrationId.isEmpty())
            batch["18"] = CnxDemandeProfil(1, registrationId, -1);
    if (type == "inscrip")
        batch["83"] = CnxDemandeOptin(PlayersManager::optin);
    // Cleared after the batch has taken its value, and for both types of login. Placed before the
    // test above, it would make every sign-up send false.
    PlayersManager::optin = false;
    send("CnxConnexion", std::move(batch), retourConnexion);
}

void Connexions::CnxCreerCompte(const QString& pseudo, const QString& mail, const QString& mdp) {
    // The record is written first because CnxDemandeCreerCompte takes its values from there, not
    // from arguments. It thus holds the new account's data before the server has answered.
    me().setEmailKS(mail);
    me().Pass = mdp;
    me().setPseudo(pseudo);
    send("CnxCreerCompte", {{"22", CnxDemandeCreerCompte()}, {"1", CnxDemandeGolds()}, {"15", CnxDemandeLobby()}},
         retourCreerCompte);
}

void Connexions::CnxDeconnexion() {
    // Posts left waiting by a re-login must not go out under the next player's name, nor its late answer take a
    // logged-out player back to the lobby.
    abandonRelogins();
    send("CnxDeconnexion", {{"2", CnxDemandeDeconnexion()}}, retourDeconnexion);
}
