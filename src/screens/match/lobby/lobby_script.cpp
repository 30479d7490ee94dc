#include "screens/match/lobby/lobby_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/editorial/edito_handler.h"
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"
#include "platform/time/sequence.h"
#include "platform/ui/offset.h"
#include "screens/match/lobby/lobby_rows.h"
#include "screens/match/login/loading_login_script.h"
#include "screens/match/rows/match_panel_system.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/widgets/request_panel.h"
#include "screens/music/library/music_script.h"

namespace {

// The lists are built from what the login answer brought.
constexpr int FromLogin = -1;

constexpr int SlidingRows = 6;
constexpr double SlideDistance = 60;
constexpr float SlideSeconds = 0.3F;
// Less than SlideSeconds, so the rows overlap: the sixth starts at 0.3 seconds and the whole
// entrance takes 0.6.
constexpr float SlideStagger = 0.06F;

// These fields live in shared managers and outlast the screens that set them. Clearing them here
// keeps an old way back or ranking from steering the next match.
void forgetOtherScreens() {
    MatchManager& match = *MatchManager::instance();
    PlayersManager& players = *GameManager::playersManager;
    match.playlistBeforePlayer = false;
    match.golds = players.moi->Golds();
    match.previousResults = false;
    players.SceneBackGameChoice.clear();
    players.CurrentCategClassement.clear();
    players.currentSceneName.clear();
    players.ListeJoueursClassement.reset();
    players.FromClassement = false;
    PlaylistManager::instance()->lastPlaylistCode.clear();
}

QList<PreDefiPtr> firstOf(const QList<PreDefiPtr>& entries, int maxSize) {
    // A negative length would make mid() return the whole list, so a negative limit is raised to 0
    // and yields no entries.
    return entries.mid(0, std::max(0, maxSize));
}

} // namespace

void LobbyScript::awake() {
    for (QQuickItem* item : {rankingButton, tutoRankingButton})
        item->setVisible(Settings::Classement::enableModule);
    for (QQuickItem* item : {editoButton, tutoEditoButton})
        item->setVisible(Settings::Edito::enableModule);
    for (QQuickItem* item : {humlarkButton, tutoHumlarkButton})
        item->setVisible(Settings::enableHumlark());
    inboxButton->setVisible(Settings::Messagerie::enableModule);
    inboxButton->setAction(this, [this] { openInbox(); });
    unreadMessagesBadge->setVisible(false);
    SetMatchesDescription();
}

void LobbyScript::onEnable() {
    listen(GameManager::cnx->OnCnxLobby, &LobbyScript::buildLists);
    showAgainOnFailure(*this, globalPanel);
    if (Settings::Edito::enableModule)
        listen(EditoHandler::OnDataChanged, [this] {
            // The editorial button's wait ends here, whether the data came or not.
            LoaderManager::Stop();
            // Both files may have failed, which switches the editorial pages off for the rest of the run.
            if (Settings::Edito::enableModule)
                return Scenes::Load("EditoSummary");
            for (QQuickItem* item : {editoButton, tutoEditoButton})
                item->setVisible(false);
        });
    MatchPanelSystem::Initialize(skin);
}

void LobbyScript::start() {
    forgetOtherScreens();
    // The login's lists are used once. Clearing the flag makes the next visit ask the server
    // again.
    if (std::exchange(GameManager::cnx->IsLobbyCharge, false))
        return buildLists(FromLogin);
    hideForRequest(globalPanel);
    // The answer reaches buildLists() through the listener set up in onEnable().
    GameManager::cnx->CnxLobby();
}

void LobbyScript::onDisable() {
    MatchPanelSystem::Reset();
}

void LobbyScript::CreateMatch() {
    GameManager::instance()->goToScene("GameOpponent");
}

void LobbyScript::GoToMusic() {
    MusicScript::resetScene = true;
    Scenes::Load("Music");
}

void LobbyScript::openInbox() {
    if (isLogged())
        return Scenes::Load("MessengerInbox");
    const auto signUp = [] {
        // Set before the load, so that the login screen finds the choice when it opens.
        LoadingLoginScript::showPanel = LoadingLoginScript::Panel::AccountRegistration;
        Scenes::Load("LoadingLogin");
    };
    PopupManager::instance->Open(translate("PopupMessagerieTitre"), translate("PopupChatInviteError"),
                                 sharedSprite(&ResourcesManager::messengerIcon),
                                 {translate("JeMInscritButton"), signUp}, ModalAction{translate("JeJoueButton")});
}

void LobbyScript::showUnreadMessages() {
    const int unread = MessManager::NbMessagesNonLus();
    inboxButtonImage->setSprite(
        sharedSprite(unread > 0 ? &ResourcesManager::unreadBubble : &ResourcesManager::readBubble));
    unreadMessagesNumber->setText(QString::number(unread));
    unreadMessagesBadge->setVisible(unread > 0);
}

// Serves the server's answer and the login's lists alike. Only a code above 0 is an error;
// FromLogin is negative and passes as success.
void LobbyScript::buildLists(int code) {
    if (Settings::Messagerie::enableModule && isLogged())
        showUnreadMessages();
    LoaderManager::Stop();
    // Shown again before the code is examined, so that an error leaves a lobby that can still be
    // used.
    globalPanel->setVisible(true);
    MatchManager& match = *MatchManager::instance();
    match.soloMode = false;
    // Cleared on each build, because addMyMatches() sets the recorded opponent only if it meets
    // one; otherwise that of an earlier list would remain.
    match.ghostPredefi = nullptr;
    match.ghostPlayer = nullptr;
    // An error returns before the rows are cleared, so a list already on screen stays.
    if (code > 0)
        return GameManager::instance()->OpenErrorPopup(code);

    // The rows are dropped from the panel system before the items themselves are destroyed.
    MatchPanelSystem::Reset();
    destroyChildren(myMatchesRows);
    destroyChildren(waitingMatchesRows);
    PlayersManager& players = *GameManager::playersManager;
    const PlayerList saved = players.GetListeJoueursSauvegardes();
    // The counts start from the full lists, not from the rows shown. The add methods below correct
    // them, so the labels are written last.
    myMatchesCount = int(saved.size() + players.DefisAJouer.size());
    waitingMatchesCount = int(players.DefisEnAttente.size());
    addSavedOpponents(saved);
    addMyMatches();
    addWaitingMatches();
    SetMatchesDescription();
    // Only the first build to get this far slides its rows in; later ones put them in place at
    // once.
    if (!std::exchange(_rowsHaveSlid, true))
        slideRowsIn();
}

void LobbyScript::addSavedOpponents(const PlayerList& opponents) {
    for (const PlayerPtr& opponent : opponents) {
        if (isGhost(opponent)) {
            --myMatchesCount;
            continue;
        }
        // Takes away the one row and updates the count, without a rebuild of the lists.
        const auto forget = [this, opponent] {
            Player::Delete(opponent);
            MatchPanelSystem::OnMatchRemoved(opponent);
            --myMatchesCount;
            SetMatchesDescription();
        };
        const auto close = [forget] { confirmRemoval("PopupSupprimerJoueur", forget); };
        const auto play = [this, opponent] {
            leaveForMatch();
            MatchManager::PlayAction(opponent, true);
        };
        MatchPanelSystem::Instantiate(matchPanelPrefab, myMatchesRows, true, nullptr, opponent, close,
                                      MatchManager::GetChatAction(opponent), play);
    }
}

void LobbyScript::addMyMatches() {
    for (const PreDefiPtr& entry : firstOf(GameManager::playersManager->DefisAJouer, Settings::maxMyMatches)) {
        if (isGhost(entry->Adversaire)) {
            // The solo choice answers it.
            MatchManager::instance()->ghostPredefi = entry;
            MatchManager::instance()->ghostPlayer = entry->Adversaire;
            // The entry was counted in buildLists() but gets no row.
            --myMatchesCount;
            continue;
        }
        addChallengeRow(matchPanelPrefab, myMatchesRows, entry, [this, entry] {
            leaveForMatch();
            MatchManager::PlayAction(entry);
        });
    }
}

void LobbyScript::addWaitingMatches() {
    for (const PreDefiPtr& entry : firstOf(GameManager::playersManager->DefisEnAttente, Settings::maxWaitingMatches)) {
        if (isGhost(entry->Adversaire))
            --waitingMatchesCount;
        else
            addChallengeRow(matchPanelPrefab, waitingMatchesRows, entry);
    }
    // Compared after the recorded opponents are taken out. With 12 matches waiting and a limit of
    // 10, ten rows are followed by the panel for the rest.
    if (waitingMatchesCount > Settings::maxWaitingMatches)
        instantiate(seeMorePanel, waitingMatchesRows);
}

// Notes the lobby as the way back, so it has to run before PlayAction(), which may leave the
// screen.
void LobbyScript::leaveForMatch() {
    hideForRequest(globalPanel);
    GameManager::playersManager->SceneBackGameChoice = "Lobby";
}

void LobbyScript::SetMatchesDescription() {
    // `count` decides whether the panel shows and whether the wording is singular or plural;
    // `shownCount` is the number put into the text.
    const auto describe = [](QQuickItem* panel, Label* label, int count, int shownCount) {
        panel->setVisible(count > 0);
        label->setText(wordingForCount("Lobby.NbDefi", count).replace("{n}", QString::number(shownCount)));
    };
    // My matches are announced up to the limit, so 14 with a limit of 10 read as 10. The waiting
    // ones are given in full, since the rest can be reached from the last row.
    describe(myMatchesPanel, myMatchesNumberText, myMatchesCount, std::min(myMatchesCount, Settings::maxMyMatches));
    describe(waitingMatchesPanel, waitingMatchesNumberText, waitingMatchesCount, waitingMatchesCount);
    opponentsLabel->setText(wordingForCount("Lobby.OpponentTurn", waitingMatchesCount));
}

void LobbyScript::slideRowsIn() {
    Sequence entrance(this);
    float at = 0;
    // Takes the first six rows across both lists: with four of mine, two waiting ones follow. Rows
    // beyond these are not touched and stand in place from the start.
    for (QQuickItem* row : (myMatchesRows->childItems() + waitingMatchesRows->childItems()).mid(0, SlidingRows)) {
        // Hidden and shifted now rather than when its tween begins, or a later row would be seen
        // in place before it slides.
        row->setOpacity(0);
        Offset::of(row)->setX(SlideDistance);
        // Both tweens are inserted at the same time, so a row moves and fades in together.
        entrance.insert(at, Tween::moveX(row, 0, SlideSeconds)).insert(at, Tween::fade(row, 1, SlideSeconds));
        at += SlideStagger;
    }
}
