/*
 * Runs the game's Facebook operations as chains of SDK calls, with the answers handled by private
 * steps that then() binds to this object. A session found by init() and a login by the player
 * share one chain: permissions, then profile, then the local player is filled in and the events go
 * out. login(), ShareMovieMusic() and invite() keep their callback in callbackAFaire, which
 * complete() calls at the end, so starting one before another has ended replaces the callback
 * still waiting. The static functions only build avatar addresses.
 */
#include "net/facebook/ks_facebook.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/music.h"
#include "model/match/fiche_film.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"
#include "platform/time/clock.h"

namespace {

FacebookSdk& sdk() {
    return FacebookSdk::instance();
}

PlayersManager& players() {
    return *GameManager::playersManager;
}

void info(const QString& line) {
    Log::Info("Facebook", line);
}

QString graphUrl() {
    return Settings::baseUrl() + "graph";
}

QString textUnder(const Json& object, const std::string& key) {
    const Json* value = member(object, key);
    return value ? textOf(*value) : QString();
}

} // namespace

bool KSFacebook::isLoggedIn() const {
    return sdk().isLoggedIn();
}

QString KSFacebook::userId() const {
    return sdk().userId();
}

// The guard ties the step to this object's lifetime, so that an answer arriving after its end does
// not call into it.
FacebookSdk::Callback KSFacebook::then(Step step) {
    return Owner(this).guard(std::bind_front(step, this));
}

void KSFacebook::complete(bool success) const {
    // The callback may well start the next operation, which replaces it.
    if (const callbackType callback = callbackAFaire)
        callback(success);
}

void KSFacebook::init() {
    info("init facebook : " + textOf(sdk().isInitialized()));
    // With the SDK already up, the app is only activated: no event goes out and the profile is not
    // read again.
    if (sdk().isInitialized()) {
        activate();
        return;
    }
    // The second callback stops game time while the game is hidden, with a scale of 0, and sets it
    // back to 1 when it is shown.
    sdk().init(graphUrl(), Owner(this).guard([this] { InitCallback(); }),
               [](bool gameShown) { Clock::setTimeScale(gameShown ? 1 : 0); });
}

void KSFacebook::activate() {
    sdk().activateApp();
}

void KSFacebook::InitCallback() {
    if (!sdk().isInitialized()) {
        info("Failed to initialize the Facebook SDK");
        players().DispatchEventFacebookInitialized(false);
        return;
    }
    activate();
    info("init Facebook complete, islogged=" + textOf(isLoggedIn()) + ", IDFB=" + userId());
    if (isLoggedIn()) {
        onLogged();
        return;
    }
    // Nobody is logged in, so both events go out now, the connection state first, as in
    // onProfileRead(). With a session they wait for the profile.
    players().DispatchEventConnectedFacebook(false);
    players().DispatchEventFacebookInitialized(true);
}

void KSFacebook::login(callbackType callback) {
    callbackAFaire = std::move(callback);
    // Tells onProfileRead() that the player asked for this login, unlike a session found by
    // init(). Each way out of the chain has to clear it.
    _signingIn = true;
    _loginCancelled = false;
    QStringList permissions{"public_profile", "email"};
    if (Settings::Facebook::avecDateNaiss)
        permissions << "user_birthday";
    permissions << "user_friends";
    sdk().logIn(permissions, then(&KSFacebook::LoginCallback));
}

void KSFacebook::LoginCallback(const FacebookResult& result) {
    if (!result.error.isEmpty()) {
        info("Erreur retour login Facebook : " + result.error);
        _signingIn = false;
        complete(false);
        return;
    }
    info("retour login=" + textOf(isLoggedIn()) + " " + userId());
    // A cancelled answer counts as a failure even if the SDK reports a session.
    if (isLoggedIn() && !result.cancelled) {
        onLogged();
        return;
    }
    _signingIn = false;
    // Reached without an error, so this counts as the player's choice, also when the answer is not
    // marked as cancelled but nobody is logged in.
    _loginCancelled = true;
    complete(false);
}

// The id is the player's once the profile confirms it: until then, no login may carry it.
void KSFacebook::onLogged() {
    sdk().graphGet("/me/permissions", then(&KSFacebook::onPermissionsRead));
}

void KSFacebook::onPermissionsRead(const FacebookResult& result) {
    // A failed read does not stop the chain: PermissionBirthday keeps its former value and the
    // profile is still requested.
    if (result.error.isEmpty()) {
        const Json* permissions = member(result.values, "data");
        PermissionBirthday =
            permissions && std::any_of(permissions->begin(), permissions->end(), [](const Json& entry) {
                return textUnder(entry, "permission") == "user_birthday";
            });
    }
    const QString profile = "/me?fields=id,first_name,last_name,email,currency,gender,locale,birthday,"
                            "friends.limit(%1).fields(first_name,last_name,id)";
    sdk().graphGet(profile.arg(Settings::Facebook::NbMaxFriends), then(&KSFacebook::onProfileRead));
}

void KSFacebook::onProfileRead(const FacebookResult& result) {
    const bool read = result.error.isEmpty();
    // Read and cleared before the events and complete() below, whose receivers may start a new
    // login that sets it again.
    const bool signingIn = std::exchange(_signingIn, false);
    if (read) {
        if (Settings::CnxVerbose())
            info("APICallback1 " + result.raw);
        players().moi->setIDFB(userId(), {}, true);
        players().moi->setInfos(result.values);
        info("Debug API 2");
        info("Retour APICallback2 1 ");
        players().DispatchEventConnectedFacebook(isLoggedIn());
    } else {
        info("Profile not read: " + result.error);
        // The player is not half signed in: the next sign-in starts again. One taken up at launch is kept, for the
        // next launch to try again.
        if (signingIn)
            sdk().logOut();
    }
    // After a failed read this is the only event, with false. The login's callback comes last,
    // when the player's data and the events are already done.
    players().DispatchEventFacebookInitialized(read);
    complete(read);
}

void KSFacebook::logout(const callbackType& callback) {
    sdk().logOut();
    if (Settings::CnxVerbose())
        info("retour logout Facebook");
    // Called before logout() returns and without passing through complete(), so the callback must
    // not be empty here.
    callback(true);
}

void KSFacebook::refreshFriendNames() {
    if (!isLoggedIn())
        return;
    const QString friends = "/me?fields=friends.limit(%1).fields(first_name,last_name,id)";
    // Uses its own handler instead of callbackAFaire, so it can run beside a login or a share. An
    // error or a missing list leaves the names as they are.
    sdk().graphGet(friends.arg(Settings::Facebook::NbMaxFriends), Owner(this).guard([](const FacebookResult& result) {
        if (const Json* list = member(result.values, "friends"); list && result.error.isEmpty())
            players().moi->renameFriends(*list);
    }));
}

void KSFacebook::GetTokenForBusiness(std::function<void(const QString&)> callback) {
    const auto onRead = [callback = std::move(callback)](const FacebookResult& result) {
        info("token_for_business: ");
        callback(textUnder(result.values, "token_for_business"));
    };
    sdk().graphGet("/me?fields=token_for_business", Owner(this).guard(onRead));
}

void KSFacebook::ShareMovieMusic(const FicheFilm& sheet, callbackType callback) {
    shareMovieMusic(sheet.Titre, sheet.LibMusique, sheet.posterUrl, sheet.Id, std::move(callback));
}

void KSFacebook::ShareMovieMusic(const Movie& movie, const Music& music, callbackType callback) {
    shareMovieMusic(movie.title, music.title, music.posterUrl, movie.id, std::move(callback));
}

void KSFacebook::shareMovieMusic(const QString& movieTitle, const QString& musicTitle, const QString& posterUrl,
                                 const QString& movieId, callbackType callback) {
    // Goes out before the dialog opens, so it is sent for a share that is then cancelled too.
    GameManager::cnx->SendRequest(Connexions::GetServerRequest<ServerRequestShareStats>());

    // Fills in a translated template: "{libMusique} ({titre})" with the music "Song" and the film
    // "Movie" gives "Song (Movie)". The fallback is used when the key or the resulting text is
    // empty.
    const auto line = [&](const QString& key, const QString& fallback) {
        QString text = key.isEmpty() ? QString() : translate(key);
        text.replace("{libMusique}", musicTitle).replace("{titre}", movieTitle);
        return text.isEmpty() ? fallback : text;
    };
    // Used when the poster address is "-1", which marks a missing one. Film id 12 gives a file
    // name of "12_OR.jpg".
    const QString filmPoster = Settings::fileServerUrl() + Settings::RepertoireAffichesFilms + movieId + "_OR.jpg";
    callbackAFaire = std::move(callback);
    sdk().shareLink({.url = Settings::Facebook::ShareURL(),
                     .title = line(Settings::Facebook::ShareLigne1, musicTitle),
                     .description = line(Settings::Facebook::ShareLigne2, movieTitle),
                     .pictureUrl = posterUrl == "-1" ? filmPoster : posterUrl},
                    then(&KSFacebook::callbackShare));
}

void KSFacebook::callbackShare(const FacebookResult& result) {
    info(result.raw);
    // An error text takes precedence over the cancelled flag; either one makes the share fail.
    const QString failure = result.error.isEmpty() && result.cancelled ? "Cancelled" : result.error;
    info("ShareLink  " + (failure.isEmpty() ? "success!" : "error: " + failure));
    complete(failure.isEmpty());
}

void KSFacebook::invite(std::shared_ptr<Player> player, callbackType callback) {
    // Must not be null, as it is dereferenced two lines down. Holding it here keeps the player
    // alive until the dialog answers.
    playerEnCoursDinvite = std::move(player);
    callbackAFaire = std::move(callback);
    sdk().appRequest(translate("InvitationMessage"), {playerEnCoursDinvite->getIDFB()}, translate("InvitationTitre"),
                     then(&KSFacebook::inviteCallback));
}

void KSFacebook::inviteCallback(const FacebookResult& result) {
    if (result.cancelled) {
        info("Invite cancelled");
        complete(false);
        return;
    }
    // The request names a single player, who takes the id that comes back. Without a recipient no
    // id is set and the invitation counts as failed.
    for (const QString& id : result.recipients) {
        info("Invite sent, id retour= " + id);
        playerEnCoursDinvite->setIDFB(id, {}, true);
    }
    complete(!result.recipients.isEmpty());
}

QString KSFacebook::GetPictureURLOnS3(const QString& facebookId, int size) {
    return Settings::RepertoireAvatarsFB() + "picture_fb_" + Utils::EscapeUrl(facebookId) +
           QString("_%1_%1.jpeg").arg(size);
}

QString KSFacebook::GetPictureURLOnServer(const QString& facebookId, int size) {
    const QString side = QString::number(size);
    return Utils::BuildUrl(
        Settings::facebookPictureUrl(),
        {{"width", side}, {"height", side}, {"segment", Settings::segmentId()}, {"idfb", facebookId}});
}

QString KSFacebook::GetFacebookPictureURL(const QString& facebookId, int size) {
    const QString side = QString::number(size);
    // Without redirect=False, Graph would answer with the picture itself instead of JSON.
    return Utils::BuildUrl(graphUrl() + '/' + Utils::EscapeUrl(facebookId) + "/picture/",
                           {{"width", side}, {"height", side}, {"redirect", "False"}});
}
