/*
 * Shows the players of ListeJoueursAffinite five to a page and lets me pick one. onEnable
 * subscribes showPage to the page changes, and start sets up the pagination and asks for the
 * remembered page. A pick either sends the challenge at once or opens the duel screen.
 */
#include "screens/match/affinity/affinity_choice_script.h"

#include "core/app/game_manager.h"
#include "core/ui/pagers/page_count.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "screens/match/widgets/request_panel.h"

void AffinityChoiceScript::onEnable() {
    OpponentPanelSystem::Initialize(skin);
    showAgainOnFailure(*this, playerParentTransform);
    listen(PaginationSystem::OnChangePage, &AffinityChoiceScript::showPage);
}

void AffinityChoiceScript::start() {
    _players = GameManager::playersManager->ListeJoueursAffinite;
    const int count = int(_players.size());
    PaginationSystem::Execute(paginationBehaviour, count, ELEMENTS_PER_PAGE);
    // The list may have shrunk since the last visit, so a remembered page beyond the end falls
    // back to the last one.
    PaginationSystem::goToPage(std::min(currentPage, pageCount(count, ELEMENTS_PER_PAGE)));
}

void AffinityChoiceScript::Back() {
    GameManager::instance()->GoBack();
}

void AffinityChoiceScript::showPage(int page) {
    OpponentPanelSystem::Reset();
    destroyChildren(playerParentTransform);
    // Pages count from 1: page 2 skips 5 players and shows the sixth to the tenth. A short last
    // page simply gives fewer rows.
    for (const PlayerPtr& player : _players.mid(qsizetype(ELEMENTS_PER_PAGE) * (page - 1), ELEMENTS_PER_PAGE)) {
        // Captures the player by value, because the tap comes long after the loop variable is
        // gone.
        const auto play = [this, player] { choose(player); };
        OpponentPanelSystem::Instantiate(playerPrefab, playerParentTransform, player, true, play,
                                         MatchManager::GetChatAction(player));
    }
    currentPage = page;
}

void AffinityChoiceScript::choose(const PlayerPtr& player) {
    MatchManager& match = *MatchManager::instance();
    // With a playlist chosen before the player, nothing is left to ask. Both conditions are
    // needed: the flag alone does not give a playlist to play.
    if (match.playlistBeforePlayer && match.playlist) {
        hideForRequest(playerParentTransform);
        return MatchManager::PlayAction(player, false);
    }
    // Must be set before the scene changes, since the duel screen takes its opponent from here.
    match.player = player;
    GameManager::instance()->goToScene("AffinityPlayers");
}
