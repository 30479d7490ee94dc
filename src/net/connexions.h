#pragma once

#include "net/download/network_manager.h"
#include "net/server_post.h"
#include "net/store_receipt.h"
#include "net/typed/server_package.h"
#include "platform/scene/component.h"

#include <QDateTime>

class HttpRequest;
class Player;
class Playlist;

// Playlist codes, each with whether it is liked, in the order they are sent.
using PlaylistLikes = std::vector<std::pair<QString, bool>>;

// The one connection to the game server, held as GameManager::cnx. A sender (`Cnx…`) posts a batch of sub-requests
// and returns at once; its router (responses/routers.h) fills the model and raises the event.
class Connexions : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Carries 0 for success, else an error number.
    using ReponseReceived = Event<int>;
    enum class PromoCounter { Seen, Clicked };

    static constexpr int CNX_ACTION_DEFI_RELANCER = 1;
    static constexpr int CNX_ACTION_DEFI_ANNULER = 2;
    static constexpr int REQUEST_MOVIE_ID = 13;

    static inline Event<> OnSettingsLoaded;
    static inline ReponseReceived OnMovieReceived;

    // For the floors above; launcher/wiring.cpp connects them.
    // Removes the stored counters of one kind and gives them as {"tab_promos": …}.
    static inline std::function<std::optional<Json>(PromoCounter)> takePromoCounters;
    static inline Event<Json> OnServerNotice;
    static inline Event<> OnAdResetNeeded;
    static inline Event<> OnAdServiceStopNeeded;

    ReponseReceived OnCnxErreurGenerale, OnCnxConnexion, OnCnxCreerCompte, OnCnxModifProfil, OnCnxPassOublie,
        OnCnxProfil, OnCnxNotif, OnCnxGolds;
    ReponseReceived OnCnxLobby, OnCnxNouveauDefi, OnCnxRepondreDefi, OnCnxEnvoiReponses, OnCnxResultatPartie,
        OnCnxFicheFilm, OnCnxNbDefisEnAttente;
    ReponseReceived OnCnxAdversaires, OnCnxJoueursAffinite, OnCnxAffinites, OnCnxJoueursRecents, OnCnxClassement,
        OnCnxTrophees, OnCnxInfosPeriodePrecedente, OnCnxInfosPeriodeEncours;
    ReponseReceived OnCnxPlaylists, OnCnxAllPlaylists, OnCnxPlaylistFavorite, OnCnxFavoris;
    ReponseReceived OnCnxListExpediteurs, OnCnxGetMessages, OnCnxGetMessagesAmis, OnCnxEnvoiMessage,
        OnCnxEffacerMessage, OnCnxBloquerJoueur;

    // A post that ends without reaching its router, with its label and number: lost on the way, timed out, stopped by
    // a general error, or dropped with the re-login it waited for. Its sender's event never comes.
    Event<QString, int> OnPostFailed;
    // The number of the last post sent.
    int lastPost() const { return IDT; }

    // A player is logged in.
    bool cnxOk = false;
    // The lobby came with the login answer and has not been shown yet.
    bool IsLobbyCharge = false;
    bool lobbyPrecedentPareil = false;
    // A silent re-login is running.
    bool recoencours = false;
    // The login in flight follows a long pause.
    bool connexionAutomatique = false;
    // The login answer asked for the ranking period, or for the saved opponents; their routers complete the login.
    bool changementPeriode = false;
    bool demande59 = false;
    // Start of the current ranking period, as the server wrote it.
    QString globalsdatedebut;

    // Set when a request leaves and read when an answer comes.
    // Which match a result describes: "encours" (the current one) or "prec" (the one before).
    QString chronologieResultatPartie = "encours";
    // 1 after a new challenge, 2 after a reply.
    int etape = 0;
    bool adversaireIsInvitableFriend = false;
    // The values of a login or profile edit, pending until the server accepts them.
    QString emailtmp, passtmp, pseudotmp;
    std::optional<QDate> naisstmp;

    bool IsConnexionOk() const { return cnxOk; }
    void DispatchEventErreurGenerale(int nuerr) const { OnCnxErreurGenerale.raise(nuerr); }
    void DispatchEventNouveauDefi(int code_err) const { OnCnxNouveauDefi.raise(code_err); }
    void DispatchEventLobby() const { OnCnxLobby.raise(0); }
    void DispatchEventPlaylists(bool all) const { (all ? OnCnxAllPlaylists : OnCnxPlaylists).raise(0); }

    // Downloads the settings again, then refreshes the lobby or logs in again.
    void Reinit();
    void SuiteInitSettings(const std::optional<QString>& jsonReponse, const Action& callback = {});

    // Transport. The label is never sent; it only decides whether the promo counters travel with the batch.
    void sendServerRequest(const QString& label, Json batch, ResponseRouter router, TransportErrorHandler onError);

    // Typed requests. A request lives at least until its answer.
    template <std::derived_from<IServerRequest> T>
    static std::shared_ptr<T> GetServerRequest() {
        return std::make_shared<T>();
    }
    void SendRequest(std::shared_ptr<IServerRequest> request);
    static ServerPackage CreatePackage() { return {}; }
    void SendPackage(const ServerPackage& package);

    // Account. `pass` is a digest; `invite` is "1" for a guest, "0" for anyone else, empty to ask the player record;
    // `type` is "identif" or "inscrip". A login that the game makes by itself (at start-up, after a long pause, when a
    // ranking period ends) joins a silent re-login that is still pending: the posts that wait for it go out after its
    // answer.
    void CnxConnexion(QString email, QString pass, const QString& invite, const QString& type);
    // A login that the player asked for. It ends every silent re-login for good: the posts that waited are dropped,
    // and whatever later becomes of a re-login's own login is not read.
    void CnxConnexionManuelle(QString email, QString pass, const QString& invite, const QString& type);
    // Also ends every silent re-login for good.
    void CnxDeconnexion();
    void CnxCreerCompte(const QString& pseudo, const QString& mail, const QString& mdp);
    void CnxPassOublie(const QString& email);
    void CnxModifProfil(std::optional<QDate> dnaiss, const QString& pass, const QString& pseudo, const QString& email);
    void CnxProfil(int notif, const QString& tokenpush, int autoriseMessagerie);
    void CnxOptin();
    void CnxChangeLangue(const QString& langue);
    void CnxChangePays(const QString& pays, bool volontaire);
    void CnxInviteAmi(const QString& idavant, const QString& idapres);
    void CnxGolds(int credit, int debit, const QString& lib, const StoreReceipt& receipt = {});

    // Matches.
    void CnxLobby();
    void CnxNouveauDefi(const QString& idplaylist, const std::shared_ptr<Player>& p, bool fromAffinite,
                        bool cancelDefi);
    void CnxRepondre(const QString& code_adv);
    void CnxEnvoiReponses(const QString& code_adv, const QList<int>& reponses, const QList<int>& temps,
                          const QList<int>& scores);
    void CnxResultatPartie();
    void CnxActionDefi(const QString& code_adv, int action, const QString& idMusique = {});
    void CnxNbDefisEnAttente();

    // Opponents and rankings.
    void CnxJoueursAffinite(int numpage);
    void CnxJoueursRecents(int numpage);
    void CnxAffinites(const QString& codejoueur);
    void CnxAdversaires(const QString& codeJoueur);
    void CnxInfosJoueurs();
    void CnxInfosPeriode(int encours, int prec);
    void CnxClassement(const QString& typeClass, bool autourDeMoi, const std::shared_ptr<Playlist>& playlist,
                       bool recents);

    // Music, films and playlists.
    void CnxJaime(const QString& idMusique, bool jaime);
    void CnxFavoris(const QString& codeJoueur);
    void CnxFicheFilm(const QString& idFilm, const QString& idMusique, int nuq);
    void RequestMovie(const QString& musicId, const QString& movieId);
    void CnxPlaylists();
    void CnxPlaylistFavorite(const QString& idPlaylist, bool jaime);
    void CnxPlaylistFavorite(const PlaylistLikes& listepl);

    // Messenger.
    void CnxGetMessagesAmis();
    void CnxListExpediteurs();
    void CnxGetMessages(const QString& codejoueur, const QString& idfb, int maj);
    void CnxEnvoiMessage(const QString& codejoueur, const QString& message);
    void CnxEffacerMessage(const QString& codejoueur);
    void CnxBloquerJoueur(const QString& codejoueur, int type);
    void CnxSendStatTradMess(const QString& id, const QString& source, const QString& target, const QString& texte,
                             int len);

    // Statistics.
    void CnxLectureMusique(const QString& idMusique);
    void CnxLoupeAvatar(const QString& codejoueur);
    void CnxTraceBug(const QString& trace);
    void CnxPromos();

    // Push notifications.
    void DemandeNotification();
    void DemandeNotificationAndroid(bool force);
    void DemandeNotificationIOS(bool force);
    void DemandeNotificationFB(bool force);
    void NotifOk();
    void PasDeNotif();
    void SetBadge(int val);

    // Loads from the file server; see NetworkManager.
    void LoadFile(const QString& url, NetworkManager::TextCallback done, NetworkManager::ErrorCallback fail = {});
    void LoadFileURL(const QString& url, NetworkManager::TextCallback doneAction);
    void LoadPictureURL(const QString& url, NetworkManager::ImageCallback callback);
    void LoadAudioURL(const QString& url, std::function<void(const AudioClip&)> callback);

protected:
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void refreshAfterPause();
    void ReinitSuiteSuite();

    void send(const QString& label, Json batch, ResponseRouter router);
    Routine exchange(ServerPost post);
    void receiveResponse(const ServerPost& post, const HttpRequest& response);
    void readEnvelope(const ServerPost& post, const Json& envelope);

    void onLoginExpired(const ServerPost& post, int code);
    void reconnexion();
    void OnPlayerLogin(int errorCode);
    std::vector<ServerPost> endReconnexion();
    void dropWaitingPosts();
    void abandonRelogins();
    bool isAbandoned(const ServerPost& post) const;
    void failPost(const ServerPost& post) const;

    void sendLoginRequest(const QString& email, const QString& pass, const QString& invite, const QString& type);
    void onNotificationRegistrationIdReceived(const QString& providerName, const QString& registrationId);
    void chooseNotifications(int choice, const QString& registrationId);

    // The request counter.
    int IDT = 0;
    QDateTime datePause;

    // Silent re-logins since the last answer without a global error.
    int tentativereco = 0;
    // Silent re-logins started in this run, and how many of them the player's own login or logout has ended.
    int _relogins = 0;
    int _abandonedRelogins = 0;
    bool _awaitingReloginAnswer = false;
    std::vector<ServerPost> _waitingPosts;
    Subscription _reloginEnd;
};
