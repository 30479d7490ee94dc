/*
 * Shows the challenges that await an opponent, one page at a time. Both the start and each
 * successful lobby answer go through init, which takes a filtered copy of the list and hands its
 * size to the pagination. The page change event then leads to showPage, which rebuilds the rows
 * from that copy.
 */
#include "screens/match/lobby/lobby_waiting_matches.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/ui/pagers/page_count.h"
#include "model/match/pre_defi.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "screens/match/lobby/lobby_rows.h"
#include "screens/match/rows/match_panel_system.h"
#include "screens/match/widgets/request_panel.h"

void LobbyWaitingMatches::onEnable() {
    MatchPanelSystem::Initialize(skin);
    listen(PaginationSystem::OnChangePage, &LobbyWaitingMatches::showPage);
    listen(GameManager::cnx->OnCnxLobby, [this](int code) {
        if (requestSucceeded(code))
            init();
    });
}

void LobbyWaitingMatches::start() {
    // The page size is set before init uses it. The lower bound of 1 matters because mid() in
    // showPage would return nothing for 0 and the whole rest of the list for a negative length.
    _maxPerPage = std::max(1, Settings::maxWaitingMatchesPerPage);
    init();
}

void LobbyWaitingMatches::onDisable() {
    MatchPanelSystem::Reset();
}

void LobbyWaitingMatches::init() {
    // removeIf works on this screen's own list, so the ghosts stay in DefisEnAttente. Filtering
    // before counting keeps title, pages and rows in agreement.
    _matches = GameManager::playersManager->DefisEnAttente;
    _matches.removeIf([](const PreDefiPtr& entry) { return isGhost(entry->Adversaire); });
    const int count = int(_matches.size());
    title->setText(wordingForCount("Lobby.OpponentTurn", count));
    setEmpty(count == 0);
    PaginationSystem::Execute(paginationBehaviour, count, _maxPerPage);
    // An empty list still goes through showPage, which clears the old rows. Otherwise the current
    // page is kept if it still exists: on page 3, with only 2 pages left, min(3, 2) opens page 2.
    if (count == 0)
        showPage(1);
    else
        PaginationSystem::goToPage(std::min(_nupage, pageCount(count, _maxPerPage)));
}

void LobbyWaitingMatches::showPage(int page) {
    _nupage = page;
    MatchPanelSystem::Reset();
    destroyChildren(parentTransform);
    // Pages count from 1: with 10 rows a page, page 3 starts at index 20. mid() shortens the last
    // page by itself.
    for (const PreDefiPtr& entry : _matches.mid(qsizetype(_maxPerPage) * (page - 1), _maxPerPage)) {
        // The lobby's answer starts the downloads of the first page only.
        if (page > 1)
            entry->Adversaire->ChargeAvatar();
        addChallengeRow(panelPrefab, parentTransform, entry);
    }
    Q_EMIT scrollbar->scrollToTop();
}
