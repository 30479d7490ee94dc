#pragma once

#include "model/records.h"
#include "platform/data/json.h"
#include "platform/device/console.h"
#include "platform/time/event.h"
#include "platform/ui/sprite.h"

#include <QDate>

// One person the game knows: me, a Facebook friend, an opponent, a ranking row. PlayersManager::Create makes them.
// A setter raises its event whether or not the value changed.
class Player : public std::enable_shared_from_this<Player> {
public:
    // The code of the recorded opponent of a solo match.
    static inline const QString ghostCode = "0";

    static inline Event<PlayerPtr> OnPlayerCreated;
    static inline Event<const Player*> OnPlayerDestroyed;
    // With "Name", "Country", "Email", "BirthDate" or "BirthDateFB".
    static inline Event<PlayerPtr, QString> OnPropertyChanged;
    static inline Event<int> OnGoldAccountChanged;
    Event<> OnBigAvatarReceived;

    QString Code;
    QString LastName;
    QString Gender;
    QString Locale;
    QString Devise;
    QString PaysTitres;
    // The password digest.
    QString Pass;
    QString fbTokenForBusiness;
    // Just created on the server.
    bool Nouveau = true;
    // A guest: no account and no Facebook id.
    bool Invite = true;
    int Exp = 0;
    int ExpDefiPrec = 0;
    // The messenger code; MessManager::GetEtat reads it.
    int NbMess = 0;
    // 0 no challenge, 1 my turn, 2 his turn.
    int InLobby = 0;

    // A Facebook friend who does not play yet, and his names exactly as Facebook gave them.
    bool InvitableFriend = false;
    bool InvitableFriendSav = false;
    QString FirstnameInvitableFB;
    QString LastnameInvitableFB;

    // A ranking row.
    int Rang = 0;
    int Rating = 0;
    int Progression = 0;

    // The last match with a saved recent opponent.
    QString playlistCodeSauvegardee;
    int ScoreAdvSauvegarde = 0;
    int ScoreMoiSauvegarde = 0;

    Sprite avatarSprite;
    QString urlAvatar;
    bool smallAvatarLoaded = false;
    bool bigAvatarLoaded = false;

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    const QString& Pays() const { return _pays; }
    void setPays(const QString& pays);
    const QString& Pseudo() const { return _pseudo; }
    void setPseudo(const QString& pseudo);
    const QString& NomPublic() const { return _nomPublic; }
    void setNomPublic(const QString& name);
    const QString& FirstName() const { return _firstName; }
    void setFirstName(const QString& name);
    void setFirstNameLastName(const QString& first, const QString& last);
    const QString& EmailKS() const { return _emailKS; }
    void setEmailKS(const QString& email);
    const QString& EmailFB() const { return _emailFB; }
    void setEmailFB(const QString& email);
    int Golds() const { return _golds; }
    void setGolds(int golds);
    const QString& Idapp() const { return _idapp; }
    void setIdapp(const QString& idapp);

    std::optional<QDate> DateNaiss() const { return _dateNaiss; }
    std::optional<QDate> DateNaissFB() const { return _dateNaissFB; }
    void setDateNaiss(std::optional<QDate> date);
    void setDateNaissFB(std::optional<QDate> date);
    // From "MM/dd/yyyy"; any other text changes nothing.
    void setDateNaiss(const QString& date);
    void setDateNaissFB(const QString& date);

    QString DisplayName() const;
    QString DisplayEmail() const { return _emailKS.isEmpty() ? _emailFB : _emailKS; }
    bool IsConnecteKS() const { return !Pass.isEmpty(); }
    bool isInvite() const { return Invite; }
    bool isJoueurKS() const { return _joueurKS; }
    // "First L.", or the first name alone: the form in which the server makes a pseudo from Facebook names.
    static QString shortName(const QString& first, const QString& last);
    QString ToString() const;

    // Answers his pending challenge.
    void RepondreDefi() const;

    // Facebook identity and friends: player_facebook.cpp.
    const QString& getIDFB() const { return _idfb; }
    void setIDFB(const QString& id, const QString& url, bool chargeAvatar);
    void setInfos(const Json& infos);
    void setAmisInvitables(const Json& infos);
    void clearFacebook();
    PlayerList& getAmis() { return _amis; }
    PlayerList& getAmisInvitables() { return _amisInvitables; }
    PlayerList getAllAmis() const { return _amis + _amisInvitables; }
    // Gives the friends of a Facebook friend list the names it holds for them, and leaves the rest as it is.
    void renameFriends(const Json& page);
    int NbAmis() const { return _nbAmis; }
    int NbAmisInv() const { return _nbAmisInv; }

    // Pictures: player_avatars.cpp.
    const Sprite& getAvatarSprite() const { return avatarSprite; }
    const Sprite& bigAvatarSprite() const { return _bigAvatarSprite; }
    void setBigAvatarSprite(const Sprite& sprite);
    void SetAccount(const QString& avatarId);
    void RecupAvatar();
    void ChargeAvatar();
    void getBigAvatar();

    // The recent opponents kept on the device: saved_opponents.cpp.
    PlaylistPtr PlaylistSauvegardee() const;
    void Sauvegarde(const QString& playlistCode, int scoreAdv, int scoreMoi);
    static PlayerList Recupere();
    static void SauvegardeListe(const PlayerList& players);
    static void Delete(PlayerPtr player);
    // Their Facebook ids and, for those who have none, their codes: two parallel lists joined by commas.
    static std::pair<QString, QString> getStringLists();

    void log(const QString& message, Console::Level level) const;
    void info(const QString& message) const { log(message, Console::Level::Info); }
    void warn(const QString& message) const { log(message, Console::Level::Warning); }
    void error(const QString& message) const { log(message, Console::Level::Error); }

private:
    friend class PlayersManager;
    using PictureCallback = std::function<void(const Sprite&)>;

    Player() = default;
    void init(const QString& idfb, const QString& url, bool moi, bool chargeAvatar);
    void announce(const QString& property);
    std::optional<QDate> readBirthDate(const QString& text, const QString& logPrefix) const;

    void loadFacebookPicture(const QString& url, int size, PictureCallback done);
    void loadFacebookPictureFromFallbackUrl(int size, const PictureCallback& done) const;
    void setAvatar(const Sprite& picture);
    void setAvatarWithID(const QString& avatarId);

    // Null for a damaged record.
    static PlayerPtr fromSavedRecord(const QString& record);

    QString _idfb;
    QString _emailKS;
    QString _emailFB;
    QString _firstName;
    QString _nomPublic;
    QString _pays;
    QString _pseudo;
    QString _idapp;
    std::optional<QDate> _dateNaiss;
    std::optional<QDate> _dateNaissFB;
    Sprite _bigAvatarSprite;
    bool _joueurKS = false;
    int _golds = 0;
    PlayerList _amis;
    PlayerList _amisInvitables;
    int _nbAmis = 0;
    int _nbAmisInv = 0;
    // Ends at logout, so that a late picture of one user never lands on the next.
    Lifetime _identity;
};
