/*
 * Signs the player in and out with stored credentials, typed ones or Facebook, and makes friend
 * invitations wait for a Facebook session. Stored credentials are keyed by player code, and
 * last_codejoueur names the account to use. Joining Facebook to an account puts its credentials
 * aside and clears them; they come back if the sign-in fails or if the server's answer leads to
 * the same player. _loginEnCours lets one Facebook login run at a time.
 */
#include "model/players/players_manager.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "net/connexions.h"
#include "net/facebook/ks_facebook.h"

namespace {

// Raised through OnConnexionManuelle when Facebook refuses, in which case no server request has
// been made.
constexpr int facebookLoginFailed = -1;
constexpr int invitationNotSent = 99;

struct Credentials {
    QString email;
    QString pass;
};

// Nothing when no account has logged in last.
std::optional<Credentials> lastPlayerCredentials() {
    const QString code = DataStorage::GetString("last_codejoueur");
    if (code.isEmpty())
        return {};
    return Credentials{DataStorage::GetString("EmailKS_" + code), DataStorage::GetString("Pass_" + code)};
}

void report(const PlayersManager::callbackType& callback, bool success) {
    if (callback)
        callback(success);
}

} // namespace

// Fills in the email and password of moi without connecting; TentativeConnexionAutomatique reads
// the same stored values for itself.
void PlayersManager::restoreLastPlayer() {
    const auto last = lastPlayerCredentials();
    if (!last)
        return;
    moi->setEmailKS(last->email);
    moi->Pass = last->pass;
    Log::Info("Player", "Constructeur Playermanager : email et pass récupérés : ");
}

void PlayersManager::forgetCredentials() {
    moi->setEmailKS({});
    moi->Pass.clear();
    // The keys are built from moi->Code, so this must run while moi still carries the code of the
    // account to forget. The last_codejoueur entry is left alone.
    DataStorage::DeleteKey("EmailKS_" + moi->Code);
    DataStorage::DeleteKey("Pass_" + moi->Code);
}

void PlayersManager::setToken(const QString& token) {
    _token = token;
    OnTokenChanged.raise(token);
}

bool PlayersManager::IsLoggedFacebook() const {
    return GameManager::facebook->isLoggedIn();
}

// Returns whether an attempt was started, not whether it succeeded. Stored credentials go first,
// and Facebook is tried when either of them is empty.
bool PlayersManager::TentativeConnexionAutomatique(bool cnxFBOK) {
    if (const auto last = lastPlayerCredentials(); last && !last->email.isEmpty() && !last->pass.isEmpty()) {
        Log::Info("Reseau", "TentativeConnexionAutomatique 1");
        GameManager::cnx->CnxConnexion(last->email, last->pass, "0", "identif");
        return true;
    }
    // With cnxFBOK false an open Facebook session is not used.
    if (!cnxFBOK || !IsLoggedFacebook())
        return false;

    // The birthday permission affects the log lines alone; the connection is the same either way.
    const bool birthday = GameManager::facebook->PermissionBirthday;
    Log::Info("Reseau", "Tentativeconnexion automatique 1bis, dejafacebookdatenaiss=" + textOf(birthday));
    Log::Info("Reseau", birthday ? "TentativeConnexionAutomatique 2 1" : "TentativeConnexionAutomatique 2 2");
    DoConnexion();
    return true;
}

void PlayersManager::TentativeConnexionManuelle(const QString& email, const QString& pass, const QString& invite,
                                                bool inscription) {
    // Typed credentials take precedence: when both are filled in, the special values of invite
    // below are not looked at.
    if (!email.isEmpty() && !pass.isEmpty()) {
        Log::Info("Reseau", "TentativeConnexionManuelle 1");
        GameManager::cnx->CnxConnexionManuelle(email, pass, invite, inscription ? "inscrip" : "identif");
        return;
    }
    if (invite == "0") {
        // A second tap would put the emptied credentials aside in place of the real ones.
        if (_loginEnCours)
            return;
        // These copies must be taken before forgetCredentials, which empties both moi and storage.
        _savEmailKS = moi->EmailKS();
        _savPass = moi->Pass;
        if (moi->IsConnecteKS())
            _joiningCode = moi->Code;
        // The address that the server gave this account must not reach the server as the Facebook user's.
        _savEmailFB = moi->EmailFB();
        moi->setEmailFB({});
        forgetCredentials();
        login([this](bool reussi) { retourConnexionManuelleFB(reussi); });
        return;
    }
    // Here the account is dropped for good: nothing is put aside, and without last_codejoueur no
    // stored account is found at the next automatic attempt. The request below then goes out
    // without credentials.
    if (invite == "1") {
        forgetCredentials();
        DataStorage::DeleteKey("last_codejoueur");
    }
    Log::Info("Reseau", "TentativeConnexionManuelle 2");
    GameManager::cnx->CnxConnexionManuelle({}, {}, invite, "identif");
}

void PlayersManager::retourConnexionManuelleFB(bool reussi) {
    // Nothing is undone on success. _joiningCode stays set until keepJoinedAccount compares it
    // with the player that the server answered with.
    if (reussi)
        return;
    // Reset so that a later sign-in is not mistaken for the end of this join.
    _joiningCode.reset();
    moi->setEmailFB(_savEmailFB);
    restoreCredentials();
    // A refusal, or a Facebook that never answered, is said as a refused sign-in is; a cancel needs no word.
    if (!GameManager::facebook->loginCancelled())
        GameManager::instance()->OpenErrorPopup(ErrorManager::FacebookSignInFailed);
    OnConnexionManuelle.raise(facebookLoginFailed);
}

// The server joins a Facebook id that it does not know to the account that signs in with it, which then keeps its
// address and password; one that it knows leads to another player.
void PlayersManager::keepJoinedAccount(int code) {
    // Taken and cleared whatever the outcome, so one join is judged once. When it was empty it
    // equals no code, and nothing is restored.
    const auto joining = std::exchange(_joiningCode, std::nullopt);
    if (code == 0 && joining == moi->Code)
        restoreCredentials();
}

void PlayersManager::restoreCredentials() {
    moi->setEmailKS(_savEmailKS);
    moi->Pass = _savPass;
    // Writes under the current moi->Code, which must belong to the account that the copies came
    // from; keepJoinedAccount checks this before calling.
    DataStorage::SetString("EmailKS_" + moi->Code, _savEmailKS);
    DataStorage::SetString("Pass_" + moi->Code, _savPass);
}

void PlayersManager::login(const callbackType& callback) {
    // While a login is pending, another call does nothing and its callback is not run.
    if (std::exchange(_loginEnCours, true))
        return;
    GameManager::facebook->login(Owner(this).guard([this, callback](bool reussi) {
        // Cleared before the callback, which may therefore start another login.
        _loginEnCours = false;
        // The caller hears of Facebook's success before the server sign-in below is requested.
        report(callback, reussi);
        if (!reussi)
            return;
        // The player has just signed in to Facebook himself.
        GameManager::cnx->CnxConnexionManuelle({}, {}, {}, "identif");
        ShowFacebookConnected();
    }));
}

void PlayersManager::ShowFacebookConnected() {
    if (PopupManager::instance)
        PopupManager::instance->Open(translate("PopupFacebookTitre"), translate("PopupFacebookTexte"));
}

void PlayersManager::DoConnexion() {
    GameManager::cnx->CnxConnexion({}, {}, {}, "identif");
}

void PlayersManager::logout(const callbackType& callback) {
    // The server is left whatever Facebook reports; its result is merely passed on to the
    // callback. Without a Facebook session the result is true.
    const auto leaveServer = [callback](bool reussi) {
        GameManager::cnx->CnxDeconnexion();
        report(callback, reussi);
    };
    if (IsLoggedFacebook())
        GameManager::facebook->logout(leaveServer);
    else
        leaveServer(true);
}

void PlayersManager::Invite(const PlayerPtr& player, const callbackType& callback) {
    if (IsLoggedFacebook()) {
        GameManager::facebook->invite(player, [callback](bool sent) { report(callback, sent); });
        return;
    }
    // After a successful login the invitation is started again from the top, to take the branch
    // above.
    login([this, player, callback](bool reussi) {
        if (reussi)
            Invite(player, callback);
        else
            report(callback, false);
    });
}

void PlayersManager::NouveauDefi(const QString& idplaylist, const PlayerPtr& player, bool fromAffinite) {
    // A null player is accepted and goes straight to the server request, as does one who needs no
    // invitation.
    if (!player || !player->InvitableFriend) {
        GameManager::cnx->CnxNouveauDefi(idplaylist, player, fromAffinite, false);
        return;
    }
    Invite(player, [idplaylist, player](bool sent) {
        if (!sent) {
            // Listeners get this code in place of a server answer, since no match is requested
            // when the invitation was not sent.
            GameManager::cnx->DispatchEventNouveauDefi(invitationNotSent);
            return;
        }
        // Cleared once the invitation is sent, so the next match against this player skips the
        // invitation.
        player->InvitableFriend = false;
        GameManager::cnx->CnxNouveauDefi(idplaylist, player, false, false);
    });
}
