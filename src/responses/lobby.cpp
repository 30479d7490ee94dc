/*
 * Turns lobby answers into the shared player state: the challenges to play, those waiting on the
 * other side, the match count behind the badge, and news of saved opponents. The handlers each
 * read one payload into that state, and the functions at the end take a whole envelope and route
 * its payloads by sub-request number. retourDemandeLobby also runs during a login, through
 * loadLobby. The answer about saved players can complete a login that was held back for it.
 */
#include "core/config/settings.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "model/messenger/mess_manager.h"
#include "net/push/notifications.h"
#include "responses/envelope.h"
#include "responses/parsers.h"

namespace {

// The values of Player::InLobby.
enum Turn { Mine = 1, His = 2 };

// The turn is stored on the opponent and also steers the reading: the two kinds of entry read
// their scores by different rules, and the state is read only for a challenge that waits on him.
PreDefiPtr readLobbyEntry(const Fields& fields, Turn turn, bool loadAvatar) {
    auto entry = std::make_shared<PreDefi>(fields.textOrEmpty("idfb_adv"), loadAvatar);
    Player& opponent = *entry->Adversaire;
    opponent.InLobby = turn;
    if (const auto playlist = fields.text("id_playlist"))
        entry->LaPlaylist = findPlaylist(*playlist);
    // Only a waiting challenge may have no score yet.
    const auto score = turn == Mine ? &Fields::integerText : &Fields::filledInteger;
    assign(entry->ScoreMoi, (fields.*score)("score_moi"));
    assign(entry->ScoreAdversaire, (fields.*score)("score_adv"));
    if (turn == His)
        assign(entry->Etat, fields.integerText("etat"));

    assign(opponent.Code, fields.text("code_adv"));
    if (const auto country = fields.text("pays_adv"))
        opponent.setPays(*country);
    if (const auto pseudo = fields.text("nom_adv"))
        opponent.setPseudo(*pseudo);
    assign(opponent.FirstnameInvitableFB, fields.text("firstname"));
    assign(opponent.LastnameInvitableFB, fields.text("lastname"));
    if (const auto avatar = fields.text("avatar_adv"))
        opponent.SetAccount(*avatar);
    assign(opponent.NbMess, fields.integer("msg"));
    return entry;
}

// The count is taken only when the messenger exists and its state for this player is neither Rien
// nor Isole. Otherwise NbMess keeps its value, which may be the messengerOff mark set by the
// login.
void readUnreadCount(const Fields& lobby) {
    const auto state = MessManager::GetEtat(thePlayers().moi);
    if (MessManager::instance && state != MessManager::Etat::Rien && state != MessManager::Etat::Isole)
        assign(localPlayer().NbMess, lobby.integer("msg_non_lus"));
}

// Returns how many challenges count for the badge; nothing when the answer has no such list.
std::optional<int> readMyTurn(const Fields& lobby) {
    // Cleared before the list is looked up, so an answer without the list empties the challenges,
    // while the caller keeps the former match count.
    thePlayers().DefisAJouer.clear();
    const auto entries = lobby.list("tab_mon_tour");
    if (!entries)
        return {};
    int count = 0;
    forEachEntry(*entries, [&](const Fields& entry) {
        thePlayers().DefisAJouer << readLobbyEntry(entry, Mine, true);
        // An entry without a code is taken for the ghost player, who does not count. With the
        // codes "A12", the ghost code and none at all, three entries are listed and the result is
        // 1.
        count += entry.text("code_adv").value_or(Player::ghostCode) != Player::ghostCode;
    });
    return count;
}

void readWaiting(const Fields& lobby) {
    // Unlike in readMyTurn, an answer without the list keeps the entries already held, because the
    // clearing comes after this check.
    const auto entries = lobby.list("tab_adv_tour");
    if (!entries)
        return;
    auto& waiting = thePlayers().DefisEnAttente;
    waiting.clear();
    forEachEntry(*entries, [&](const Fields& entry) {
        // The size is read before the new entry is appended. With a limit of 5, the entries at
        // positions 0 to 4 load their avatar and the later ones do not.
        waiting << readLobbyEntry(entry, His, waiting.size() < Settings::maxWaitingMatches);
    });
}

// One matching identifier is enough. Empty ones are ruled out first, otherwise two players without
// a Facebook id would pass for the same person.
bool isSamePerson(const Player& player, const QString& code, const QString& idfb) {
    return (!idfb.isEmpty() && idfb == player.getIDFB()) || (!code.isEmpty() && code == player.Code);
}

// What the server knows of a saved recent opponent. His name is as the player's language writes it, so that a house
// player's tag follows a change of language.
struct OpponentNews {
    QString code, idfb, name, country, avatar;
    int scoreAdv, scoreMoi, messages;

    // The values are all read before a player is touched, so an entry that fails here changes
    // neither the saved players nor the chosen opponent.
    explicit OpponentNews(const Fields& entry)
        : code(entry.textOrEmpty("code_adv")), idfb(entry.textOrEmpty("idfb_adv")), name(entry.textOrEmpty("nom_adv")),
          country(entry.textOrEmpty("pays_adv")), avatar(entry.textOrEmpty("avatar_adv")),
          scoreAdv(entry.integerText("score_adv").value_or(0)), scoreMoi(entry.integerText("score_moi").value_or(0)),
          messages(entry.integer("msg").value_or(0)) {}
};

// Goes through the whole list without stopping at the first match, so a person saved twice is
// updated twice. The players are shared pointers, which is why a const list still lets them
// change.
void CompleteJoueurSauvegarde(const PlayerList& saved, const OpponentNews& news) {
    for (const PlayerPtr& player : saved) {
        if (!isSamePerson(*player, news.code, news.idfb))
            continue;
        if (!news.name.isEmpty())
            player->setPseudo(news.name);
        player->setPays(news.country);
        player->ScoreAdvSauvegarde = news.scoreAdv;
        player->ScoreMoiSauvegarde = news.scoreMoi;
        player->SetAccount(news.avatar);
        player->NbMess = news.messages;
        Log::Info("Player", "MAJ PLAYER SAUVEGARDE " + player->Code);
    }
}

void completeChosenOpponent(const OpponentNews& news) {
    // The opponent picked for a match may be another object than the saved one, so he is brought
    // up to date separately.
    const PlayerPtr chosen = MatchManager::instance()->player;
    if (!chosen || !isSamePerson(*chosen, news.code, news.idfb))
        return;
    if (!news.country.isEmpty())
        chosen->setPays(news.country);
    chosen->ScoreAdvSauvegarde = news.scoreAdv;
    chosen->ScoreMoiSauvegarde = news.scoreMoi;
}

void retourDemandeInfosJoueurs(const Json& payload) {
    const PlayerList saved = Player::Recupere();
    for (const Json& entry : Fields(payload).listOrEmpty("tab_joueurs")) {
        if (entry.is_null()) {
            Log::Error(serverTag, "Réponse 39 incorrecte : " + writeJson(payload));
            continue;
        }
        // Each entry has its own attempt, so one that fails does not cost the others their update.
        attempt([&] {
            const OpponentNews news{Fields(entry)};
            CompleteJoueurSauvegarde(saved, news);
            completeChosenOpponent(news);
        });
    }
    // Written once after the loop, when the players in the list hold the news from the entries
    // that could be read.
    Player::SauvegardeListe(saved);
}

} // namespace

void retourDemandeLobby(const Json& payload) {
    const Fields lobby(payload);
    PlayersManager& players = thePlayers();
    theConnection().lobbyPrecedentPareil = false;
    readUnreadCount(lobby);
    // Without a list of challenges to play there is no count, and the former one stays and also
    // feeds the badge below.
    if (const auto count = readMyTurn(lobby))
        players.setMatchCount(*count);
    readWaiting(lobby);
    players.GetListeJoueursSauvegardes();
    players.CheckAmisInLobby();
    // A count of 0 is passed as -1, and a count of 3 as 3.
    Notifications::SetBadge(players.matchCount() < 1 ? -1 : players.matchCount());
}

void retourDemandeNbDefisEnAttente(const Json& payload) {
    if (!MessManager::instance)
        return;
    // An absent or empty value leaves the count alone, but text that is not a number sets it to 0,
    // since toInt returns 0 on failure.
    if (const auto count = Fields(payload).filledText("nb_defis"))
        thePlayers().setMatchCount(count->toInt());
}

// Removes the first challenge to play against the other player of this match. Without another
// player nothing matches and the list stays as it is. The match count is not changed here.
void suprimeDuLobby(const Defi& defi) {
    const PlayerPtr& other = defi.Lautre();
    auto& entries = thePlayers().DefisAJouer;
    const auto found = std::ranges::find_if(entries, [&](const PreDefiPtr& entry) {
        return other && isSamePerson(*entry->Adversaire, other->Code, other->getIDFB());
    });
    if (found != entries.end())
        entries.erase(found);
}

void retourLobby(const Json& envelope) {
    routeAnswer(envelope, 15, theConnection().OnCnxLobby,
                {{39, retourDemandeInfosJoueurs}, {15, retourDemandeLobby}, {1, retourDemandeGolds}});
}

// This request is sent while the login payload is read, and retourConnexion then holds back its
// event. Completing the login comes after the parsing, so listeners find the saved players
// updated.
void retourInfosJoueurs(const Json& envelope) {
    parsePayloads(envelope, {{39, retourDemandeInfosJoueurs}});
    completeDeferredLogin();
}

// The content is not looked at: listeners of the lobby event get 0 whatever the answer holds.
void retourActionDefi(const Json& /*envelope*/) {
    theConnection().OnCnxLobby.raise(0);
}

void retourNbDefisEnAttente(const Json& envelope) {
    routeAnswer(envelope, 59, theConnection().OnCnxNbDefisEnAttente, {{59, retourDemandeNbDefisEnAttente}});
}
