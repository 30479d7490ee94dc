/*
 * Reads the login and account creation payloads into the local player, the connection state, the
 * stored settings and the server parameters. The player's code must be read first, because the
 * credentials and the period are stored under keys that end with it. Reading a login can send two
 * follow-up requests, one for saved players and one for a new period. Each sets a flag on the
 * connection that makes retourConnexion wait before announcing the login.
 */
#include "core/app/resources_manager.h"
#include "core/config/settings.h"
#include "core/log/secrets.h"
#include "core/storage/data_storage.h"
#include "core/util/read_as.h"
#include "core/util/utils.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/messenger/mess_manager.h"
#include "responses/envelope.h"
#include "responses/parsers.h"

namespace {

void readSession(const Fields& login) {
    if (const auto token = login.text("token"))
        thePlayers().setToken(*token);
    // A copy of the old code, needed because the next step may overwrite it. Going from "A12" to
    // "B7" resets the music service, while "A12" again keeps it.
    const QString before = localPlayer().Code;
    assign(localPlayer().Code, login.text("code_j"));
    // The partner link is an account's own: another player on this device starts without the last one's. A login
    // of the same player leaves it as it is, since the answer names a link only when there is one.
    if (localPlayer().Code != before)
        MovieMusicManager::setMusicService(MusicServiceType::None);
}

void readIdentity(const Fields& login) {
    Player& me = localPlayer();
    if (const auto idapp = login.text("idapp"))
        me.setIdapp(*idapp);
    if (const auto country = login.text("pays"))
        me.setPays(*country);
    assign(me.PaysTitres, login.text("pays_titres"));
    if (const auto pseudo = login.text("pseudo"))
        me.setPseudo(*pseudo);
}

void readProfile(const Fields& login) {
    Player& me = localPlayer();
    assign(me.Nouveau, login.flag("nouveau"));
    if (const auto email = login.text("email"))
        me.setEmailFB(*email);
    // NbMess doubles as a switch: "0" stores the messengerOff mark, and other text starts the
    // unread count at 0.
    if (const auto messenger = login.text("msg_ok"))
        me.NbMess = *messenger == "0" ? MessManager::messengerOff : 0;
    // Only the exact text "O" opts in. Other text opts out, and an absent value changes nothing.
    if (const auto optin = login.text("optin"))
        PlayersManager::optin = *optin == "O";
    if (login.find("dnaiss"))
        me.setDateNaiss(login.date("dnaiss"));
}

// The server has accepted the pending e-mail and digest: they serve the next automatic login.
void keepCredentials(const QString& avatar) {
    Connexions& cnx = theConnection();
    Player& me = localPlayer();
    Log::Info(serverTag, "retourDemandeConnexion1 {0} / {1} / {2}", cnx.recoencours, me.Pseudo(),
              maskedCredential(cnx.emailtmp));
    // The exchange stands first so that the flag is cleared even when no credentials are pending.
    // When it was set, nothing is stored for this login.
    if (std::exchange(cnx.recoencours, false) || cnx.emailtmp.isEmpty() || cnx.passtmp.isEmpty())
        return;
    DataStorage::SetString("last_codejoueur", me.Code);
    me.setEmailKS(cnx.emailtmp);
    me.Pass = cnx.passtmp;
    me.Invite = false;
    DataStorage::SetString("EmailKS_" + me.Code, cnx.emailtmp);
    DataStorage::SetString("lastEmail", cnx.emailtmp);
    DataStorage::SetString("Pass_" + me.Code, cnx.passtmp);
    // An account without an avatar gets the one with id "1".
    me.SetAccount(avatar.isEmpty() ? "1" : avatar);
}

// The new start is stored only with the summary's answer, so a login that never gets it asks again.
void checkForNewPeriod(const QString& start) {
    QString known = DataStorage::GetString("debut_periode_" + localPlayer().Code);
    // An account without a stored start of its own takes over the one kept under the key without a
    // code. That key is then deleted, so a second account on the device cannot inherit the same
    // value.
    if (known.isEmpty()) {
        known = DataStorage::GetString("debut_periode");
        DataStorage::DeleteKey("debut_periode");
    }
    Log::Info(serverTag, "debug periode serveur " + start);
    Log::Info(serverTag, "debug periode client " + known);
    // The two are compared as text, not as dates. With nothing stored, known is empty and the
    // start sent by the server counts as a new period.
    if (start == known)
        return;
    DataStorage::SetInt("BestScorePeriod", 0, true);
    // Raised before the request goes out; retourConnexion tests it to hold back the login event.
    theConnection().changementPeriode = true;
    theConnection().CnxInfosPeriode(0, 1);
}

void readPeriod(const Fields& login) {
    // A start that is absent leaves both the stored period and the date alone. The text goes to
    // the comparison, the parsed value to the shared state.
    if (const auto start = login.dateTime("periode_deb")) {
        checkForNewPeriod(login.textOrEmpty("periode_deb"));
        thePlayers().DateDebutPeriode = *start;
    }
    if (const auto end = login.dateTime("periode_fin")) {
        Log::Info(serverTag, "Date Fin=" + login.textOrEmpty("periode_fin"));
        thePlayers().DateFinPeriode = *end;
    }
}

// Looks in the resources first, then among the icons already downloaded, and fetches the image
// only when both lack it.
void fetchAvatarIcon(const QString& id) {
    if (const auto* resources = ResourcesManager::instance(); resources && resources->GetAvatarIcon(id, true)) {
        Log::Info(serverTag, "dans tabcodeavatar avatar deja chargé=" + id);
        return;
    }
    if (thePlayers().AvatarICones.contains(id))
        return;
    const QString url = Settings::fileServerUrl() + Settings::RepertoireIconesAvatars + Utils::EscapeUrl(id) + ".png";
    Log::Info(serverTag, "dans tabcodeavatar chargement avatar " + url);
    // The id is captured by value, since the answer may come after this function has returned. A
    // failed download stores nothing, so the next login that lists this id tries again.
    NetworkManager::DownloadImage(url, Owner(thePlayers()).guard([id](const Sprite& icon) {
        if (icon)
            thePlayers().AvatarICones[id] = icon;
    }));
}

void readMusicServices(const Fields& login) {
    constexpr auto tag = "MovieMusic";
    if (const auto services = login.text("st_services")) {
        Log::Info(tag, "st_services: " + *services);
        // Splitting compares whole names: "deezer,spotify" contains the service, "deezerplus"
        // would not. Services are only added to the set here, never taken out.
        if (services->split(',').contains("deezer")) {
            Log::Info(tag, "Service Deezer activé.");
            MovieMusicManager::musicServicesEnabled.insert(MusicServiceType::Deezer);
        }
    }
    const auto connected = login.text("streaming");
    if (connected)
        Log::Info(tag, "streaming: " + *connected);
    // An absent value equals neither name, so the service in place stays, as it does for a name
    // not handled here.
    if (connected == "deezer") {
        Log::Info(tag, "Joueur connecté sur Deezer.");
        MovieMusicManager::setMusicService(MusicServiceType::Deezer);
    } else if (connected == "spotify") {
        Log::Info(tag, "Joueur connecté sur Spotify.");
        MovieMusicManager::setMusicService(MusicServiceType::Spotify);
    }
}

void readServerParameters(const Fields& login) {
    // Tells an absent key from an unreadable value: the first gives nothing, the second gives 0.
    const auto number = [&](const char* key) {
        const Json* value = login.find(key);
        return value ? std::optional(intOf(*value).value_or(0)) : std::nullopt;
    };
    assign(PlayersManager::loginCount, number("nb_cx"));
    assign(Settings::ServerParameters::recentUser, number("param_joueur_recent"));
    assign(Settings::ServerParameters::beginnerUser, number("param_joueur_novice"));
    // One more than the number sent, so 3 gives 4.
    if (const auto places = number("param_pmax_rn"))
        Settings::ServerParameters::playlistsTopSpace = Utils::RoundToInt(*places + 1.0);
}

} // namespace

void retourDemandeConnexion(const Json& payload) {
    const Fields login(payload);
    Connexions& cnx = theConnection();
    // Must come before the other steps: it sets the code they build storage keys from, and its
    // reset of the music service would wipe the link that readMusicServices sets.
    readSession(login);
    if (MessManager::instance)
        MessManager::instance->InitStatusTrad();
    // The news about saved players is asked for only when there are some. The flag is set before
    // the request so that the login waits for its answer.
    if (!Player::Recupere().isEmpty()) {
        cnx.demande59 = true;
        cnx.CnxInfosJoueurs();
    }
    readIdentity(login);
    readProfile(login);
    keepCredentials(login.textOrEmpty("avatar"));
    assign(cnx.globalsdatedebut, login.text("periode_deb"));
    readPeriod(login);
    // One bad id is given up alone, and the remaining icons are still fetched.
    for (const Json& id : login.listOrEmpty("tab_codes_avatar"))
        attempt([&] { fetchAvatarIcon(ReadAs::requiredText(id)); });
    readMusicServices(login);
    readServerParameters(login);
}

void retourDemandeCreerCompte(const Json& payload) {
    const Fields account(payload);
    readSession(account);
    readIdentity(account);
    readPeriod(account);
}
