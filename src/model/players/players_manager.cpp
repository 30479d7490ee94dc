/*
 * Creates players and keeps what they share: the store of pictures by Facebook id, the country and
 * language lists, and the requests for ranking periods and purchases. The constructor makes moi,
 * restores the last player and then subscribes to the login answers, which it passes on through
 * its own two events.
 */
#include "model/players/players_manager.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/json_fields.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"

namespace {

constexpr int networkError = 9;

void appendEntries(const Json& file, const std::string& key, QList<SData>& list) {
    // The part must be an array or an object; otherwise the general error is raised and the list
    // stays as it is. An empty array is no error. Entries are added to those already in the list.
    if (const Json* part = member(file, key); !part || !part->is_structured()) {
        GameManager::cnx->DispatchEventErreurGenerale(networkError);
        return;
    }
    for (const Json& entry : listField(file, key)) {
        const auto code = textField(entry, "code");
        const auto name = textField(entry, "lib");
        if (code && name)
            list.append({*code, *name});
        else
            Log::Warn("Player", "Incomplete country or language: " + writeJson(entry));
    }
}

} // namespace

PlayersManager::PlayersManager() : moi(Create({}, {}, true)) {
    restoreLastPlayer();
    // The current value is the default, so without a stored choice it stays -1, not asked yet.
    _notif = DataStorage::GetInt("notif", _notif);
    // Before the relays, so that the screens that hear them find the account as it is.
    GameManager::cnx->OnCnxConnexion.add(this, [this](int code) { keepJoinedAccount(code); });
    // The pointer is captured by value: each handler needs its own event after the loop has moved
    // on.
    for (Event<int>* relay : {&OnConnexionAutomatique, &OnConnexionManuelle})
        GameManager::cnx->OnCnxConnexion.add(this, [relay](int code) { relay->raise(code); });
}

PlayerPtr PlayersManager::Create(const QString& idfb, const QString& urlAvatar, bool moi, bool chargeAvatar) {
    // The constructor is private, so make_shared can't reach it. The shared pointer must exist
    // before init, which calls shared_from_this.
    PlayerPtr player(new Player);
    player->init(idfb, urlAvatar, moi, chargeAvatar);
    return player;
}

void PlayersManager::addAvatarDeja(const QString& idfb, const Sprite& sprite) {
    // A null sprite is stored as the anonymous picture.
    if (!idfb.isEmpty() && !_avatarDeja.contains(idfb))
        _avatarDeja.insert(idfb, sprite ? sprite : sharedSprite(&ResourcesManager::avatarAnonyme));
}

void PlayersManager::RecupAvatarRange(int deb, int fin, const std::optional<PlayerList>& amis) {
    // Only an absent list means all my friends; an empty one loads nothing.
    RecupAvatarRangeJoueurs(deb, fin, amis.value_or(moi->getAllAmis()));
}

void PlayersManager::RecupAvatarRangeJoueurs(int deb, int fin, const PlayerList& joueurs) {
    // The range is cut to the list: -3 to 5 over two players visits 0 and 1. Null entries are
    // skipped.
    for (qsizetype i = std::max(deb, 0); i <= fin && i < joueurs.size(); ++i)
        if (joueurs[i])
            joueurs[i]->RecupAvatar();
}

void PlayersManager::SuiteInitPaysLangue(const QString& jsonReponse, const Action& callback) {
    if (const auto file = parseJson(jsonReponse); file && file->is_object()) {
        appendEntries(*file, "pays", ListePays);
        appendEntries(*file, "langues", ListeLangues);
    } else {
        GameManager::cnx->DispatchEventErreurGenerale(networkError);
    }
    // Runs after a failure too, so whoever waits for the lists is never left waiting.
    if (callback)
        callback();
}

QString PlayersManager::isValide(const QString& language) const {
    // Until the languages are loaded no code is known, and the answer is "EN".
    const bool known = !language.isEmpty() && std::ranges::count(ListeLangues, language, &SData::code) > 0;
    return known ? language : "EN";
}

void PlayersManager::ChangeLangue(const QString& langue) {
    GameManager::cnx->CnxChangeLangue(langue);
}

void PlayersManager::achat5050() {
    GameManager::cnx->CnxGolds(0, Settings::Tarifs::prix5050, "debit_50/50");
}

void PlayersManager::DemandeInfosPeriodeEnCours() {
    // The two flags choose the period: 1, 0 asks for the current one and 0, 1 for the previous
    // one.
    GameManager::cnx->CnxInfosPeriode(1, 0);
}

void PlayersManager::DemandeInfosPeriodePrecedente() {
    GameManager::cnx->CnxInfosPeriode(0, 1);
}
