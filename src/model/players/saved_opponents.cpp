/*
 * Stores past opponents as text, one list per account, and rebuilds them as players while leaving
 * out those now in the lobby. Saving or deleting one opponent reads the list with Recupere,
 * changes it, and hands it to SauvegardeListe, which updates storage and the manager's copy
 * together. The current account's code is part of the storage key, so it must be set before the
 * list is read or written.
 */
#include "model/players/player.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"

// The stored text is records joined by ";", each of them fields joined by ",".

namespace {

// The four fields between the playlist and the scores are written but never read.
enum Field { FacebookId, PlayerCode, Country, Name, PlaylistCode, HisScore = 9, MyScore, FieldCount };

QString storageKey() {
    // The key follows the signed-in account, so after a change of account the same call reaches
    // another list.
    return "players_" + GameManager::playersManager->moi->Code;
}

void logVerbose(const QString& line) {
    if (Settings::CnxVerbose())
        Log::Info("Player", line);
}

QString recordOf(const Player& player) {
    QStringList fields{player.getIDFB(), player.Code, player.Pays(), player.DisplayName(),
                       player.playlistCodeSauvegardee};
    // The format has no escaping, and players choose their own names.
    fields.replaceInStrings(",", " ").replaceInStrings(";", " ");
    // These four hold places 5 to 8, so that the scores land at 9 and 10 and the record has the 11
    // fields that fromSavedRecord demands. A player named "Ana,Li" who scored 4 against my 6 gives
    // "fb1,K7,FR,Ana Li,P3,,0,0,0,4,6".
    fields << ""
           << "0"
           << "0"
           << "0";
    fields << QString::number(player.ScoreAdvSauvegarde) << QString::number(player.ScoreMoiSauvegarde);
    return fields.join(',');
}

bool isSamePerson(const Player& a, const Player& b) {
    // One shared identifier is enough, but empty ones do not count, or all opponents without a
    // Facebook id would be the same person.
    return (!a.Code.isEmpty() && a.Code == b.Code) || (!a.getIDFB().isEmpty() && a.getIDFB() == b.getIDFB());
}

PlayerList::const_iterator findPerson(const PlayerList& players, const Player& person) {
    return std::ranges::find_if(players, [&](const PlayerPtr& player) { return isSamePerson(*player, person); });
}

// False when he is not there.
bool removePerson(PlayerList& players, const Player& person) {
    const auto found = findPerson(players, person);
    if (found == players.cend())
        return false;
    // The iterator is turned into an index before the list is changed.
    players.removeAt(found - players.cbegin());
    return true;
}

} // namespace

PlaylistPtr Player::PlaylistSauvegardee() const {
    // Null when there is no manager or when the code is not in its list, so callers must check.
    const PlaylistManager* playlists = PlaylistManager::instance();
    return playlists ? playlists->Item(playlistCodeSauvegardee) : nullptr;
}

void Player::SauvegardeListe(const PlayerList& players) {
    QStringList records;
    for (const PlayerPtr& player : players)
        records << recordOf(*player);
    // An empty list becomes an empty text, which Recupere reads as no saved opponents.
    const QString text = records.join(';');
    logVerbose("SAUVEGARDE " + text);
    // The count, the list in memory and the stored text are replaced together here, which keeps
    // them in agreement.
    GameManager::playersManager->NbJoueursSauvegardes = int(players.size());
    GameManager::playersManager->ListeJoueursSauvegardes = players;
    DataStorage::SetString(storageKey(), text);
}

PlayerPtr Player::fromSavedRecord(const QString& record) {
    const QStringList fields = record.split(',');
    // A record with too few or too many fields is refused whole, since the fields are known by
    // position alone.
    if (fields.size() != FieldCount) {
        Log::Info("Player", "ERR RECUPERE, nombre de champs incorrect : " + record);
        return nullptr;
    }
    const auto hisScore = intOf(fields[HisScore]);
    const auto myScore = intOf(fields[MyScore]);
    // One unreadable score is enough to refuse the record, so no player comes back with an
    // invented result.
    if (!hisScore || !myScore) {
        Log::Info("Player", "ERR RECUPERE, score incorrect : " + record);
        return nullptr;
    }
    PlayerPtr player = PlayersManager::Create(fields[FacebookId]);
    player->Code = fields[PlayerCode];
    player->_pays = fields[Country];
    player->setPseudo(fields[Name]);
    player->playlistCodeSauvegardee = fields[PlaylistCode];
    player->ScoreAdvSauvegarde = *hisScore;
    player->ScoreMoiSauvegarde = *myScore;
    return player;
}

PlayerList Player::Recupere() {
    const QString text = DataStorage::GetString(storageKey());
    logVerbose("RECUPERE " + text);
    if (text.isEmpty()) {
        // The list in memory may be the previous account's, and the lobby would store it as this one's.
        GameManager::playersManager->NbJoueursSauvegardes = 0;
        GameManager::playersManager->ListeJoueursSauvegardes.clear();
        return {};
    }

    const PlayerList inLobby = GameManager::playersManager->lobbyOpponents();
    PlayerList players;
    for (const QString& record : text.split(';'))
        if (const PlayerPtr player = fromSavedRecord(record); player && findPerson(inLobby, *player) == inLobby.cend())
            players.append(player);
    // Writing back at once makes the filtering permanent: refused records and opponents found in
    // the lobby leave storage too.
    SauvegardeListe(players);
    logVerbose("NOMBRE DE JOUEURS RECUPERES : " + QString::number(players.size()));
    return players;
}

void Player::Sauvegarde(const QString& playlistCode, int scoreAdv, int scoreMoi) {
    // Nothing is remembered when saving is switched off or when the opponent is the ghost.
    if (!Settings::Sauvegarde || Code == ghostCode)
        return;
    playlistCodeSauvegardee = playlistCode;
    ScoreAdvSauvegarde = scoreAdv;
    ScoreMoiSauvegarde = scoreMoi;
    // Reading replaces the manager's list, which may be all that holds this record.
    const PlayerPtr self = shared_from_this();
    PlayerList players = Recupere();
    // Removing before appending prevents duplicates and moves the opponent to the end: saving A
    // into A, B, C gives B, C, A.
    removePerson(players, *self);
    players.append(self);
    SauvegardeListe(players);
}

// Taken by value so that the player stays alive while Recupere replaces the manager's list.
void Player::Delete(PlayerPtr player) {
    if (!player)
        return;
    if (PlayerList players = Recupere(); removePerson(players, *player))
        SauvegardeListe(players);
}

// Works on the raw text, so neither the lobby nor the list in memory plays a part. Both strings
// keep one position per valid record, and a code is given where the Facebook id is missing: fb1
// with K7, then K9 without an id, give "fb1," and ",K9".
std::pair<QString, QString> Player::getStringLists() {
    QStringList facebookIds;
    QStringList codes;
    for (const QString& record : DataStorage::GetString(storageKey()).split(';')) {
        const QStringList fields = record.split(',');
        // An empty text splits into one empty record, which stops here, so both results are then
        // empty.
        if (fields.size() != FieldCount)
            continue;
        facebookIds << fields[FacebookId];
        codes << (fields[FacebookId].isEmpty() ? fields[PlayerCode] : QString());
    }
    return {facebookIds.join(','), codes.join(',')};
}
