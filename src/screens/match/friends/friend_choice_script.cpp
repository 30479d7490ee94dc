/*
 * Sorts the friends into three lists, shows one page of one list at a time, and starts a match or
 * a chat with the friend picked. A tab that has friends gets its rows through the pagination
 * event, which calls showPage(); an empty tab calls it directly. The static page, tab and scene
 * names outlive the screen: choosing a friend or opening a chat fills them, and the next start()
 * reads them to decide whether to resume.
 */
#include "screens/match/friends/friend_choice_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/pagers/page_count.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"
#include "screens/match/widgets/request_panel.h"

namespace {

// The values of Player::InLobby.
constexpr int NoChallenge = 0;
constexpr int MyTurn = 1;
constexpr int HisTurn = 2;

// The pictures of the rows in sight are asked for first.
constexpr int FirstAvatars = 11;

} // namespace

void FriendChoiceScript::onEnable() {
    OpponentPanelSystem::Initialize(skin);
    showAgainOnFailure(*this, globalPanel);
    listen(PaginationSystem::OnChangePage, &FriendChoiceScript::showPage);
    listen(GameManager::cnx->OnCnxRepondreDefi, &FriendChoiceScript::onTryPlaying);
}

void FriendChoiceScript::onDisable() {
    OpponentPanelSystem::Reset();
    // Handed over as the screen closes. Without a match or chat begun here the name is empty,
    // which wipes what an earlier visit left.
    nextScene = _nextScene;
}

void FriendChoiceScript::start() {
    // The page size is also the length given to mid(), where 0 would yield no rows and a negative
    // number the whole rest of the list.
    _maxPerPage = std::max(1, Settings::Facebook::NbMaxFriendsPerPage);
    // Splitting compares whole scene names, so "GameQuiz" does not pass for "GameQuizResults".
    // Coming from any other scene, the list opens on the default tab at page 1.
    if (!nextScene.split(',').contains(Scenes::previousSceneName)) {
        currentPage = 1;
        selectTab = DEFAULT_TAB;
    }
    sortFriends();
    for (int i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->setAction(this, [this, i] { showTab(Tab(i)); });
    // The remembered tab and page are taken and reset in one step, so they serve a single visit.
    showTab(std::exchange(selectTab, DEFAULT_TAB), std::exchange(currentPage, 1));
    if (_lists[_activeTab].isEmpty())
        offerToInvite();
}

// Any friend with a challenge goes to the tab encours, whichever list he comes from; only the
// others are split into those to challenge and those to invite. The lobby check comes first
// because the sorting reads InLobby. The lists are appended to, so a second call would double the
// rows.
void FriendChoiceScript::sortFriends() {
    PlayersManager& players = *GameManager::playersManager;
    players.CheckAmisInLobby();
    const auto sort = [this](const PlayerList& friends, Tab whenFree) {
        for (const PlayerPtr& player : friends)
            _lists[player->InLobby == NoChallenge ? whenFree : Tab::encours].append(player);
    };
    sort(players.moi->getAmis(), Tab::defier);
    sort(players.moi->getAmisInvitables(), Tab::inviter);
}

void FriendChoiceScript::offerToInvite() {
    PopupManager::instance->Open(translate("GameOpponent.Title"), translate("AmiAucunDefi"), {},
                                 {translate("Ok"), [this] { showTab(Tab::inviter); }});
}

void FriendChoiceScript::showTab(Tab tab, int page) {
    _activeTab = tab;
    const int count = int(_lists[tab].size());
    for (int i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->setIsOn(Tab(i) == tab);
    for (int i = 0; i < emptyPanels.size(); ++i)
        emptyPanels[i]->setVisible(Tab(i) == tab && count == 0);
    tutoPanelMess->setVisible(tab != Tab::inviter && count > 0);
    // The pager has to know the number of friends before it is sent to a page.
    PaginationSystem::Execute(paginationBehaviour, count, _maxPerPage);
    if (count == 0)
        showPage(1);
    else
        PaginationSystem::goToPage(std::clamp(page, 1, pageCount(count, _maxPerPage)));
}

void FriendChoiceScript::showPage(int page) {
    OpponentPanelSystem::Reset();
    destroyChildren(playerParentTransform);
    // Pages count from 1: at 20 a page, page 3 starts at index 40. The widening to qsizetype comes
    // before the multiplication, so the product is not computed in int.
    const PlayerList shown = _lists[_activeTab].mid(qsizetype(_maxPerPage) * (page - 1), _maxPerPage);
    GameManager::playersManager->RecupAvatarRange(0, FirstAvatars - 1, shown);
    for (const PlayerPtr& player : shown) {
        const auto play = [this, player] { choose(player); };
        // The flag is true for a friend without a challenge and for one whose challenge waits for
        // me, and false once it is his turn.
        OpponentPanelSystem::Instantiate(playerPrefab, playerParentTransform, player, player->InLobby < HisTurn, play,
                                         [this, player] { chat(player); });
    }
    GameManager::playersManager->RecupAvatarRange(FirstAvatars, int(shown.size()) - 1, shown);
    _currentPage = page;
    Q_EMIT scrollbar->scrollToTop();
}

void FriendChoiceScript::rememberPlace() const {
    currentPage = _currentPage;
    selectTab = _activeTab;
}

void FriendChoiceScript::choose(const PlayerPtr& player) {
    _currentPlayer = player;
    MatchManager::instance()->player = player;
    if (!player->InvitableFriend)
        return PrepareNextScene();
    // Only an invitation that was sent changes the flags of the friend and goes on to the match; a
    // cancelled one leaves the list as it is.
    const auto invited = [this, player](bool sent) {
        if (!sent)
            return log("Invitation annulée");
        player->InvitableFriend = false;
        player->InvitableFriendSav = true;
        PrepareNextScene();
    };
    GameManager::playersManager->Invite(player, callback(invited));
}

void FriendChoiceScript::PrepareNextScene() {
    rememberPlace();
    hideForRequest(globalPanel);
    _nextScene = "GameChoice,GameLoading,GameQuizResults";
    log(QString("PrepareNextScene pour %1 / %2 / %3")
            .arg(_currentPlayer->DisplayName(), QString::number(_currentPlayer->InLobby), _currentPlayer->Code));
    // A challenge that waits for me is answered first, and onTryPlaying() deals with the reply.
    // Any other friend goes straight to PlayAction().
    if (_currentPlayer->InLobby == MyTurn)
        return _currentPlayer->RepondreDefi();
    _currentPlayer->Sauvegarde({}, 0, 0);
    MatchManager::PlayAction(_currentPlayer, false);
}

void FriendChoiceScript::onTryPlaying(int code) {
    // The answer to a request of a screen that was left.
    if (!_currentPlayer)
        return;
    switch (code) {
    case 0:
        MatchManager::instance()->player = _currentPlayer;
        // The match is launched with the playlist of the challenge, so it replaces the one
        // selected before.
        if (const DefiPtr defi = GameManager::playersManager->DefiEnCours)
            MatchManager::instance()->playlist = defi->LaPlaylist;
        return MatchManager::LaunchMatch();
    case 7:
    case 19:
        return PopupManager::instance->Open(translate("PopupMessagerieTitre"), translate("PasAMonTourError"),
                                            sharedSprite(&ResourcesManager::messengerIcon));
    case 9:
    case 20:
        // His challenge is gone, so mine takes its place.
        hideForRequest(globalPanel);
        return MatchManager::PlayAction(_currentPlayer, false);
    default:
        GameManager::instance()->OpenErrorPopup(code, true);
    }
}

void FriendChoiceScript::chat(const PlayerPtr& player) {
    rememberPlace();
    if (const Action action = MatchManager::GetChatAction(player)) {
        // Set before the action runs, because the action may leave the screen and onDisable() then
        // hands this name over. Without a chat action the screen stays and the name is left alone.
        _nextScene = "MessengerChat";
        action();
    }
}
