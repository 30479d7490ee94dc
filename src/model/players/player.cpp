/*
 * Fills in a player's record and tells the rest of the game when it changes. Init restores what
 * the device keeps for the logged-in player, picks a starting picture and raises OnPlayerCreated
 * last, so that listeners meet a filled record. The setters store a value first and raise a static
 * event second. Birth dates given as text go through readBirthDate, which decides whether they are
 * stored at all.
 */
#include "model/players/player.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"

void Player::init(const QString& idfb, const QString& url, bool moi, bool chargeAvatar) {
    if (moi) {
        _idapp = DataStorage::GetString("idapp");
        Pass = DataStorage::GetString("Pass_" + Code);
        _emailKS = DataStorage::GetString("EmailKS_" + Code);
    }
    // Both an empty id and "0" mean no Facebook account, and leave the player a guest.
    // PlayersManager's constructor creates moi with an empty id, so this branch, which needs the
    // manager, isn't entered while the manager is still being built.
    if (!idfb.isEmpty() && idfb != "0") {
        Invite = false;
        _idfb = idfb;
        avatarSprite = GameManager::playersManager->getAvatarDeja(idfb);
    }
    // A picture already stored for this id spares the download. Otherwise the anonymous picture
    // stands in until setIDFB's load, if any, delivers.
    if (!avatarSprite) {
        avatarSprite = sharedSprite(&ResourcesManager::avatarAnonyme);
        setBigAvatarSprite(avatarSprite);
        setIDFB(_idfb, url, chargeAvatar);
    }
    OnPlayerCreated.raise(shared_from_this());
}

Player::~Player() {
    // Passes a raw pointer because shared_from_this throws once the last owner is gone. Listeners
    // must not keep it.
    OnPlayerDestroyed.raise(this);
}

void Player::announce(const QString& property) {
    OnPropertyChanged.raise(shared_from_this(), property);
}

void Player::setPays(const QString& pays) {
    _pays = pays;
    announce("Country");
}

void Player::setPseudo(const QString& pseudo) {
    _pseudo = pseudo;
    setNomPublic(pseudo);
}

void Player::setNomPublic(const QString& name) {
    _nomPublic = name;
    announce("Name");
}

void Player::setFirstName(const QString& name) {
    _firstName = name;
    _nomPublic = name;
}

void Player::setFirstNameLastName(const QString& first, const QString& last) {
    _firstName = first;
    LastName = last;
    // "Marie", "Durand" gives "MARIE D.". No event is raised here.
    _nomPublic = shortName(first, last).toUpper();
}

void Player::setEmailKS(const QString& email) {
    _emailKS = email;
    announce("Email");
}

void Player::setEmailFB(const QString& email) {
    _emailFB = email;
    announce("Email");
}

void Player::setGolds(int golds) {
    _golds = golds;
    OnGoldAccountChanged.raise(golds);
}

void Player::setIdapp(const QString& idapp) {
    _idapp = idapp;
    DataStorage::SetString("idapp", idapp);
}

void Player::setDateNaiss(std::optional<QDate> date) {
    _dateNaiss = date;
    announce("BirthDate");
}

void Player::setDateNaissFB(std::optional<QDate> date) {
    _dateNaissFB = date;
    announce("BirthDateFB");
}

void Player::setDateNaiss(const QString& date) {
    // The optional picks the other overload, so this doesn't call itself.
    if (const auto read = readBirthDate(date, "dans moi setdatenaiss, date="))
        setDateNaiss(read);
}

void Player::setDateNaissFB(const QString& date) {
    if (const auto read = readBirthDate(date, "dans moi setdatenaissFB, date="))
        setDateNaissFB(read);
}

std::optional<QDate> Player::readBirthDate(const QString& text, const QString& logPrefix) const {
    // The year is required: "12/31/1990" is read, while "12/31" and "02/30/1990" are refused.
    // Empty text is refused too, but without a warning.
    const QDate date = QDate::fromString(text, "MM/dd/yyyy");
    if (!date.isValid()) {
        if (!text.isEmpty())
            warn("Unreadable birth date: " + text);
        return {};
    }
    Log::Info("Player", logPrefix + date.toString(Qt::ISODate));
    return date;
}

QString Player::DisplayName() const {
    // The public name needs a Facebook id as well; a player without one is shown by pseudo.
    return !_idfb.isEmpty() && !_nomPublic.isEmpty() ? _nomPublic : _pseudo;
}

QString Player::shortName(const QString& first, const QString& last) {
    if (last.isEmpty())
        return first;
    // A character outside the basic plane takes two QChars, and cutting it after the first would
    // leave half a character.
    const QString initial = last.left(last.front().isHighSurrogate() ? 2 : 1);
    return first + ' ' + initial + '.';
}

QString Player::ToString() const {
    return DisplayName() + ' ' + Code + ' ' + QString::number(InLobby);
}

void Player::RepondreDefi() const {
    if (!Code.isEmpty())
        GameManager::cnx->CnxRepondre(Code);
}

void Player::log(const QString& message, Console::Level level) const {
    // One arg call with all the strings replaces in a single pass, so a "%1" inside a name or
    // message stays as text.
    const QString line = QString("[%1] Name: %2 | Code: %3 | IDFB: %4 -> %5")
                             .arg(QString::number(quintptr(this)), DisplayName(), Code, _idfb, message);
    if (level == Console::Level::Warning)
        Log::Warn("Player", line);
    else if (level == Console::Level::Error)
        Log::Error("Player", line);
    else
        Log::Info("Player", line);
}
