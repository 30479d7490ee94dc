/*
 * Fills the players' strip of a match and colours its scores. The outcome is seen from my side:
 * outcomeOf() compares my score with the opponent's, and showOutcome() turns the result into a
 * colour for each panel.
 */
#include "screens/match/top_bar/match_header.h"

#include "core/app/game_manager.h"
#include "core/app/resources_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"

MatchOutcome outcomeOf(const Defi& defi) {
    if (defi.ScoreMoi() == defi.ScoreLautre())
        return MatchOutcome::Draw;
    return defi.ScoreMoi() > defi.ScoreLautre() ? MatchOutcome::Won : MatchOutcome::Lost;
}

DefiPtr matchShown() {
    const PlayersManager& players = *GameManager::playersManager;
    return MatchManager::instance()->previousResults ? players.DefiPrecedent : players.DefiEnCours;
}

void showPlaylist(const PlaylistPtr& playlist, Image* icon, Label* title) {
    if (icon)
        icon->setSprite(playlist ? playlist->icon() : Sprite());
    if (title) {
        title->setText(playlist ? playlist->title.toUpper() : QString());
        // An empty title hides the label, whether the playlist is absent or has no title.
        title->setVisible(!title->text().isEmpty());
    }
}

void MatchHeader::showPlayers(const Defi& defi, bool alone, bool previousMatch) {
    setSolo(alone);
    rightPlayer->Init(GameManager::playersManager->moi, previousMatch);
    if (!alone)
        leftPlayer->Init(defi.Lautre(), previousMatch);
}

void MatchHeader::showOutcome(MatchOutcome outcome) {
    const ResourcesManager& colors = *ResourcesManager::instance();
    // `winsWhen` is the outcome in which that panel's player wins. With Lost, the left panel
    // matches and turns green, while the right one waits for Won and turns red.
    const auto colorOf = [&](MatchOutcome winsWhen) {
        if (outcome == MatchOutcome::Draw)
            return colors.scoreActiveColor;
        return outcome == winsWhen ? colors.greenColor : colors.redColor;
    };
    leftPlayer->score->setColor(colorOf(MatchOutcome::Lost));
    rightPlayer->score->setColor(colorOf(MatchOutcome::Won));
}
