#pragma once

#include "model/players/player.h"

#include <QDateTime>
#include <QMap>

// One country or one language of the countries and languages file.
struct SData {
    QString code;
    QString libelle;
};

// The logged-in player and everything about his games that outlives a scene. GameManager::playersManager holds it.
class PlayersManager : public Lifetime {
public:
    using callbackType = std::function<void(bool)>;
    // Under "score", "nb_adv", "nb_adv_gagnes", "nb_adv_perdus", "nb_defis", "nb_defis_gagnes", "nb_defis_perdus"
    // and "gains".
    using InfosPeriode = QMap<QString, int>;

    // GameManager::cnx must exist already.
    PlayersManager();

    static PlayerPtr Create(const QString& idfb = {}, const QString& urlAvatar = {}, bool moi = false,
                            bool chargeAvatar = true);

    // The same record for the whole run.
    const PlayerPtr moi;

    // Login, invitations, contact and the push choice.

    static inline int loginCount = 0;
    static inline bool optin = false;

    static inline Event<QString> OnTokenChanged;
    Event<bool> OnFacebookInitialized;
    Event<bool> OnConnectedFacebook;
    // Every login answer raises both, in this order. A failed manual Facebook login raises the second with -1.
    Event<int> OnConnexionAutomatique;
    Event<int> OnConnexionManuelle;

    const QString& Token() const { return _token; }
    void setToken(const QString& token);
    // The push choice: -1 not asked yet, 0 refused, 1 accepted.
    int Notif() const { return _notif; }
    void setNotif(int notif);
    bool IsLoggedFacebook() const;

    // True when a login request was sent.
    bool TentativeConnexionAutomatique(bool cnxFBOK);
    // Without credentials, `invite` "0" is a Facebook login and "1" a guest.
    void TentativeConnexionManuelle(const QString& email, const QString& pass, const QString& invite, bool inscription);
    void login(const callbackType& callback = {});
    // Says what a Facebook sign-in brings, in the popup of the current scene.
    static void ShowFacebookConnected();
    // A login that the game makes by itself, with the last player's credentials or Facebook session.
    void DoConnexion();
    void logout(const callbackType& callback = {});
    void Invite(const PlayerPtr& player, const callbackType& callback = {});
    // A null player asks for a random opponent.
    void NouveauDefi(const QString& idplaylist, const PlayerPtr& player, bool fromAffinite);

    void SendEmailToContact();
    void SendEmail(const QString& dest, const QString& sujet, const QString& texte);
    void openContactPage();

    void SetNotification(int ouinon);
    void DemandeNotification(bool force);
    void DemandeNotificationAndroid(bool force);
    void DemandeNotificationIOS(bool force);
    void DemandeNotificationFB(bool force);

    void DispatchEventFacebookInitialized(bool reussi) const { OnFacebookInitialized.raise(reussi); }
    void DispatchEventConnectedFacebook(bool ouinon) const { OnConnectedFacebook.raise(ouinon); }

    // Matches and the lobby.

    Event<> OnMatchCountChanged;
    Event<QuestionPtr> OnAfficheFilmChanged;
    Event<FicheFilmPtr> OnAfficheFicheFilmChanged;

    DefiPtr DefiEnCours;
    DefiPtr DefiPrecedent;
    // The challenge whose answer is being read, and so the one that could not be read.
    QString DefiEnErreur = "0";
    QList<PreDefiPtr> DefisAJouer;
    QList<PreDefiPtr> DefisEnAttente;
    FicheFilmPtr FicheDuFilm;
    QList<FicheFilmPtr> Favoris;
    QList<QMap<QString, QString>> ListeTrophees;
    int NbJoueursSauvegardes = 0;
    PlayerList ListeJoueursSauvegardes;

    // The challenges that await my move, as the lobby and the server count them. A saved opponent's row offers a
    // rematch, which nobody waits for, so the badges leave it out.
    int matchCount() const { return _matchCount; }
    void setMatchCount(int challenges);
    void decrementMatchCount();

    void CheckAmisInLobby();
    void SetThisPlayerInLobby(const PlayerPtr& adv, const PlayerList& friends, int status);
    void restaureInvitable(const PlayerPtr& adv);
    // Drops the saved opponents who are in the lobby anyway.
    const PlayerList& GetListeJoueursSauvegardes();
    // Those of DefisAJouer, then those of DefisEnAttente.
    PlayerList lobbyOpponents() const;
    void achat5050();
    void ClearTrophees() { ListeTrophees.clear(); }
    void JoueurDevientAmi(const PlayerPtr&) {}

    void DispatchEventAfficheFilmChanged(const QuestionPtr& question) const { OnAfficheFilmChanged.raise(question); }
    void DispatchEventAfficheFilmChanged(const FicheFilmPtr& fiche) const { OnAfficheFicheFilmChanged.raise(fiche); }

    // Avatars.

    Event<PlayerPtr> OnAvatarChanged;
    Event<PlayerPtr> OnBigAvatarChanged;

    // Downloaded account icons, by avatar id.
    QMap<QString, Sprite> AvatarICones;

    Sprite getAvatarDeja(const QString& idfb) const { return _avatarDeja.value(idfb); }
    // The first picture stored for an id stays.
    void addAvatarDeja(const QString& idfb, const Sprite& sprite);
    // Both ends are included. Without a list: all my friends.
    void RecupAvatarRange(int deb, int fin, const std::optional<PlayerList>& amis = {});
    void RecupAvatarRangeJoueurs(int deb, int fin, const PlayerList& joueurs);

    void DispatchEventAvatarChanged(const PlayerPtr& player) const { OnAvatarChanged.raise(player); }
    void DispatchEventBigAvatarChanged(const PlayerPtr& player) const { OnBigAvatarChanged.raise(player); }

    // Countries and languages.

    QList<SData> ListePays;
    QList<SData> ListeLangues;

    void SuiteInitPaysLangue(const QString& jsonReponse, const Action& callback);
    // The language code when it is a known one, else "EN".
    QString isValide(const QString& language) const;
    void ChangeLangue(const QString& langue);

    // Ranking periods.

    QDateTime DateDebutPeriode;
    QDateTime DateFinPeriode;
    std::optional<InfosPeriode> InfosPeriodePrecedente;
    std::optional<InfosPeriode> InfosPeriodeEncours;
    PlayerList PlayersPeriodePrecedente;

    std::array<QDateTime, 2> DatesPeriode() const { return {DateDebutPeriode, DateFinPeriode}; }
    void DemandeInfosPeriodeEnCours();
    void DemandeInfosPeriodePrecedente();

    // The players offered for a challenge.

    PlayerList Adversaires;
    PlayerList ListeJoueursRecents;
    PlayerList ListeJoueursAffinite;
    PlayerPtr AdversaireAffinite;
    int NbDemandesJoueursAffinite = 1;
    int NbPagesJoueursAffinite = 0;
    int NuPageAffinite = 1;
    QString SceneBackGameChoice;

    // The ranking, and the view of it that its screen comes back to.

    std::optional<PlayerList> ListeJoueursClassement;
    int RatingTvMoi = 0;
    int RatingCineMoi = 0;
    std::optional<QDateTime> DateClass;
    // Hours and minutes between two updates.
    int FreqClass = 12;
    int FreqClassM = 0;
    QString currentSceneName = "GeneralRanking";
    QString CurrentTypeClassement = "global_film";
    QString CurrentCategClassement = "film";
    bool AutourDeMoiClassement = true;
    bool AutourDeMoiAvantVersus = true;
    bool AdversairesClassement = false;
    bool FromClassement = false;
    bool FromVersus = false;

private:
    void restoreLastPlayer();
    void forgetCredentials();
    void retourConnexionManuelleFB(bool reussi);
    void keepJoinedAccount(int code);
    void restoreCredentials();

    QString _token;
    int _notif = -1;
    bool _loginEnCours = false;
    // The account's credentials and address, put aside while a Facebook login is tried.
    QString _savEmailKS;
    QString _savEmailFB;
    QString _savPass;
    // The account that a Facebook login is tried from: when the server joins Facebook to it, it stays an account.
    std::optional<QString> _joiningCode;
    int _matchCount = 0;
    QMap<QString, Sprite> _avatarDeja;
};
