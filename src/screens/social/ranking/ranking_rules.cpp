/*
 * Answers the ranking screen's questions about players and dates from the lists held by
 * PlayersManager. Players are matched by Code, not by pointer, since the same person may appear as
 * separate records. markLobbyPlayers() writes InLobby into the records it is given, and
 * canBeChallenged() reads it back, so the marking has to come first.
 */
#include "screens/social/ranking/ranking_rules.h"

#include "core/app/game_manager.h"
#include "core/l10n/culture.h"
#include "core/l10n/translate.h"
#include "model/match/pre_defi.h"
#include "model/shared_sprite.h"
#include "platform/time/clock.h"

namespace {

// The values of Player::InLobby.
constexpr int MyTurn = 1;
constexpr int HisTurn = 2;

// Compares with the opponent's code in each entry and returns the first match, or null.
PreDefiPtr entryOf(const QList<PreDefiPtr>& entries, const PlayerPtr& player) {
    const auto found = std::ranges::find(entries, player->Code, &PreDefi::Code_adv);
    return found == entries.end() ? nullptr : *found;
}

// Rounds down: "14:47" becomes "14:30" and "14:07" becomes "14:00".
QString cutToHalfHour(const QString& time) {
    return time.section(':', 0, 0) + (time.section(':', 1, 1).toInt() < 30 ? ":00" : ":30");
}

} // namespace

bool isMe(const PlayerPtr& player) {
    return player->Code == GameManager::playersManager->moi->Code;
}

PlayerPtr savedOpponent(const PlayerPtr& player) {
    const PlayerList& saved = GameManager::playersManager->ListeJoueursSauvegardes;
    const auto found = std::ranges::find(saved, player->Code, &Player::Code);
    return found == saved.end() ? nullptr : *found;
}

PreDefiPtr challengeFrom(const PlayerPtr& player) {
    return entryOf(GameManager::playersManager->DefisAJouer, player);
}

// A saved opponent or a challenge awaiting my move wins over one that awaits his. A player found
// in no list keeps the InLobby he came with.
void markLobbyPlayers(const PlayerList& players) {
    for (const PlayerPtr& player : players) {
        if (savedOpponent(player) || challengeFrom(player))
            player->InLobby = MyTurn;
        else if (entryOf(GameManager::playersManager->DefisEnAttente, player))
            player->InLobby = HisTurn;
    }
}

// A player marked MyTurn through his own challenge stays playable, unless he is also a saved
// opponent.
bool canBeChallenged(const PlayerPtr& player) {
    return !isMe(player) && !savedOpponent(player) && player->InLobby != HisTurn;
}

Sprite avatarOf(const PlayerPtr& player) {
    return player->getAvatarSprite() ? player->getAvatarSprite() : sharedSprite(&ResourcesManager::avatarAnonyme);
}

// Negative parts count as zero. 1 h 30 gives 90 minutes, 2 h 0 gives 2 hours, and 2 h 30 is said
// with both numbers.
QString howOften(int hours, int minutes) {
    const qint64 total = std::max<qint64>(0, hours) * 60 + std::max(0, minutes);
    // Under two hours, an hour and a half is said in minutes.
    if (total % 60 == 0)
        return total == 0 ? QString() : translateCount("Ranking.Every.Hour", total / 60);
    if (total < 120)
        return translateCount("Ranking.Every.Minute", total);
    return translate("Ranking.Every.HourMinute")
        .replace("{h}", QString::number(total / 60))
        .replace("{m}", QString::number(total % 60));
}

QString rankingDateLine() {
    const PlayersManager& players = *GameManager::playersManager;
    // Without a ranking date the current UTC time stands in, cut to the half hour below.
    const QDateTime date = players.DateClass.value_or(Clock::utcNow());
    const QString time = Culture::format(date, Culture::shortTimeFormat);
    const QString every = howOften(players.FreqClass, players.FreqClassM);
    return translate(every.isEmpty() ? "Ranking.Updated" : "updtRanking")
        .replace("{d}", Culture::format(date, Culture::dateFormat))
        .replace("{h}", players.DateClass ? time : cutToHalfHour(time))
        .replace("{every}", every);
}
