/*
 * Fills the summary screen in one pass when it starts, from the figures and opponents that
 * PlayersManager holds. The figures are copied out and cleared there, then written to the labels,
 * and the share of won challenges is animated into the disc property. After that one row is
 * created per opponent, with its avatar shown through a registry that onDisable() empties.
 */
#include "screens/match/period_summary/game_tournament_results.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/players/players_manager.h"
#include "platform/scene/objects.h"
#include "platform/time/sequence.h"

namespace {

constexpr float DiscSeconds = 1.5F;

} // namespace

void GameTournamentResults::start() {
    PlayersManager& players = *GameManager::playersManager;
    // value_or() returns a copy, which is why the reset below can't affect the labels. With
    // nothing stored, an empty summary is used.
    const auto summary = players.InfosPeriodePrecedente.value_or(PlayersManager::InfosPeriode{});
    // Left there, it would be shown again after every login of this run, whoever logs in.
    players.InfosPeriodePrecedente.reset();
    for (const auto& [label, key] : {std::pair{selfMatchesTexts->total, "nb_defis"},
                                     {selfMatchesTexts->win, "nb_defis_gagnes"},
                                     {selfMatchesTexts->lose, "nb_defis_perdus"},
                                     {elseMatchesTexts->total, "nb_adv"},
                                     {elseMatchesTexts->win, "nb_adv_gagnes"},
                                     {elseMatchesTexts->lose, "nb_adv_perdus"},
                                     {gain, "gains"}})
        label->setText(QString::number(summary.value(key)));

    // The test prevents a division by zero when no challenge was played; the disc then stays at
    // its initial 0. The cast keeps the fraction: 3 won out of 12 gives 0.25.
    if (const int played = summary.value("nb_defis"); played > 0) {
        const double share = double(summary.value("nb_defis_gagnes")) / played;
        Sequence(this).append(Tween::property(this, "disc", share, DiscSeconds).ease(QEasingCurve::Linear));
    }

    for (const PlayerPtr& opponent : players.PlayersPeriodePrecedente) {
        Log::Info(opponent->DisplayName());
        const auto* entry = instantiate<PeriodOpponentBehaviour>(playerPrefab, playersParent);
        entry->opponentName->setText(opponent->DisplayName());
        playerAvatarUI.show(opponent, entry->opponentAvatar);
    }
}

void GameTournamentResults::Next() {
    GameManager::instance()->FirstGoToScene(false);
}
