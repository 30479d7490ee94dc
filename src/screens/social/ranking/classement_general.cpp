/*
 * Shows the general ranking or the one among my opponents, for series or films, and starts matches
 * from its rows. The state of the view lives in the players manager and so outlasts this scene:
 * setUp() reads it, then shows the list already held or requests another. Both ways end in
 * showAnswer(), which chooses between rows and a message. A tapped row goes through offerMatch()
 * and OkJouer() to play(). Whatever changes the kind of ranking before setUp() must drop the held
 * list, or the old rows come back.
 */
#include "screens/social/ranking/classement_general.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/match_manager.h"
#include "net/connexions.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/tutorial/tutorial_script.h"
#include "screens/match/widgets/request_panel.h"
#include "screens/music/library/music_script.h"
#include "screens/social/ranking/ranking_rules.h"

namespace {

// Kept apart from the other failures, since it gets the same message as an empty ranking.
constexpr int NoRanking = 43;
constexpr float CachedListDelay = 0.03F;

PlayersManager& players() {
    return *GameManager::playersManager;
}

// Keeps the static tab and the manager's two fields in step: the series give "tv" and "global_tv",
// the films "film" and "global_film".
void remember(ClassementGeneral::Tab tab) {
    ClassementGeneral::selectTab = tab;
    players().CurrentCategClassement = tab == ClassementGeneral::Tab::tv ? "tv" : "film";
    players().CurrentTypeClassement = "global_" + players().CurrentCategClassement;
}

// Puts the settings' numbers in place of the marks. Callers change the case afterwards, because
// the marks are matched in lower case.
QString wording(const QString& key) {
    return translate(key)
        .replace("{n}", QString::number(Settings::Classement::nbDefiMin))
        .replace("{nbLast}", QString::number(Settings::Classement::nbLastAdversaires))
        .replace("{top}", QString::number(Settings::Classement::nbJoueursPerPage));
}

void leaveForMatch(const QString& scene) {
    players().FromClassement = true;
    // The results of my last match left this off, which would make a rematch of it, with no way back.
    MatchManager::instance()->NouvelleCreationDefi = true;
    GameManager::instance()->goToScene(scene);
}

} // namespace

void ClassementGeneral::requestTab(Tab tab) {
    remember(tab);
    // With no list held, the next setUp() requests this tab instead of showing the rows of the
    // former one.
    players().ListeJoueursClassement.reset();
}

void ClassementGeneral::onEnable() {
    Connexions& cnx = *GameManager::cnx;
    listen(cnx.OnCnxClassement, &ClassementGeneral::showAnswer);
    listen(list->OnRowTapped, &ClassementGeneral::offerMatch);
    for (const auto& [button, tab] : {std::pair{seriesTab, Tab::tv}, {moviesTab, Tab::cine}})
        listen(button->onClick, [this, tab = tab] {
            // select() stores the ranking type that request() sends, so it has to come first.
            select(tab);
            request();
        });

    // MatchManager, which asked for the match, launches it or shows the error.
    for (auto* answer : {&cnx.OnCnxNouveauDefi, &cnx.OnCnxRepondreDefi})
        listen(*answer, [this](int code) {
            if (code == 0)
                Player::Delete(MatchManager::instance()->player);
            else
                globalPanel->setVisible(_hasRows);
        });
    // The view returns only if it had rows; after a failed ranking request, or behind a message,
    // there is nothing to bring back.
    listen(ErrorManager::OnOpen, [this] { globalPanel->setVisible(_hasRows); });
}

void ClassementGeneral::start() {
    badgeScript->followMatchCount();
    setUp();
}

void ClassementGeneral::setUp() {
    MatchManager::instance()->creationType = MatchManager::CreationType::Ranking;
    if (players().currentSceneName.isEmpty())
        players().currentSceneName = SCENE_GENERAL;
    setVersus(players().currentSceneName == SCENE_ADVERSAIRES);
    writeTexts();
    // Any category but "tv" opens the films, including the empty one that GoLobby() leaves.
    select(players().CurrentCategClassement == "tv" ? Tab::tv : Tab::cine);

    if (players().ListeJoueursClassement) {
        hideView();
        return invoke("getClassement0", CachedListDelay, [this] { showAnswer(0); });
    }
    // Set before recentre(), whose request sends it.
    players().AdversairesClassement = versus();
    // FromVersus is used up here, so it counts for one return only. Coming back from the opponents
    // restores the view left there: the top if AutourDeMoiAvantVersus is false. Any other arrival
    // centres on me.
    recentre(!std::exchange(players().FromVersus, false) || players().AutourDeMoiAvantVersus);
}

void ClassementGeneral::writeTexts() {
    titreText->setText(wording(versus() ? SCENE_ADVERSAIRES : SCENE_GENERAL).toUpper());
    // The duels it takes to be ranked are said here only, and an empty ranking shows it beneath its message.
    for (Label* label : {tutoRankingRatingText, notAvailableText})
        label->setText(translateCount("TutoRankingRating", Settings::Classement::nbDefiMin));
    tutoVersusText->setText(wording(versus() ? "TutoRankingMe" : "TutoRankingVersus"));
    for (Button* button : {voirTopButton, seeRankingButton})
        button->setText(wording("ViewRanking").toUpper());
}

void ClassementGeneral::select(Tab tab) {
    remember(tab);
    seriesTab->setIsOn(tab == Tab::tv);
    moviesTab->setIsOn(tab == Tab::cine);
}

void ClassementGeneral::recentre(bool aroundMe) {
    players().AutourDeMoiClassement = aroundMe;
    request();
}

void ClassementGeneral::hideView() {
    // Cleared with the view, so that an error during the request does not show the previous rows
    // again.
    _hasRows = false;
    hideForRequest(globalPanel);
    panelVide->setVisible(false);
    voirTopButton->setVisible(false);
    voirMoiButton->setVisible(false);
}

void ClassementGeneral::request() {
    // A held list may still be waiting for its delay; left alone, it would be shown under a tab
    // pressed in the meantime.
    cancelInvoke("getClassement0");
    hideView();
    GameManager::cnx->CnxClassement(players().CurrentTypeClassement, players().AutourDeMoiClassement, nullptr,
                                    players().AdversairesClassement);
}

void ClassementGeneral::GoAdversaires() {
    // Saved now because setUp() centres the opponents' ranking on me and overwrites the original.
    players().AutourDeMoiAvantVersus = players().AutourDeMoiClassement;
    players().ListeJoueursClassement.reset();
    players().currentSceneName = SCENE_ADVERSAIRES;
    setUp();
}

void ClassementGeneral::GoGeneral() {
    players().FromVersus = true;
    players().ListeJoueursClassement.reset();
    players().currentSceneName = SCENE_GENERAL;
    setUp();
}

void ClassementGeneral::showAnswer(int code) {
    panelVide->setVisible(false);
    // After a failure there may be no list at all; an empty one spares the lines below a check.
    const PlayerList ranked = players().ListeJoueursClassement.value_or(PlayerList());
    markLobbyPlayers(ranked);
    // Tested before requestSucceeded(), so that this code shows the empty ranking's message
    // instead of being handled as a failure.
    if (code == NoRanking || (code == 0 && ranked.isEmpty()))
        return showMessage("RankingNobody");
    if (!requestSucceeded(code))
        return;

    const bool aroundMe = players().AutourDeMoiClassement;
    const bool aboutMe = aroundMe || players().AdversairesClassement;
    if (aboutMe && players().moi->Rang == 0)
        return showMessage("RankingNotAvailable");

    // Each button leads to the view not on display, so one at most shows; the opponents' ranking
    // offers neither.
    voirTopButton->setVisible(!versus() && aroundMe);
    voirMoiButton->setVisible(!versus() && !aroundMe);
    dateText->setText(rankingDateLine());
    _hasRows = true;
    globalPanel->setVisible(true);
    list->show(ranked, aboutMe);
}

void ClassementGeneral::showMessage(const QString& key) {
    pasDeClassementText->setText(wording(key));
    _hasRows = false;
    globalPanel->setVisible(false);
    panelVide->setVisible(true);
    LoaderManager::Stop();
}

void ClassementGeneral::offerMatch(const PlayerPtr& player) {
    if (isMe(player))
        return;
    if (!canBeChallenged(player))
        return PopupManager::instance->Open(translate("GeneralRanking"), translate("PasAMonTourError"));

    // Kept for OkJouer(), which plays against whoever was offered last.
    playerToJouer = player;
    advJouerPanelText->setText(player->DisplayName().toUpper());
    advJouerPanelAvatar->setSprite(avatarOf(player));
    advJouerPanelFlag->setSprite(flagOf(player));
    advJouerPanelCode->setText(player->Pays().toUpper());
    jouerPanel->setVisible(true);
}

void ClassementGeneral::OkJouer() {
    jouerPanel->setVisible(false);
    if (playerToJouer)
        play(playerToJouer);
}

// The order of the cases matters: a saved opponent comes before a challenge, a challenge before an
// invitation, and a new match is what remains. Somebody with both a saved entry and a challenge
// therefore gets the saved one. The first two hide the view and go through PlayAction(); the
// others leave for the game choice.
void ClassementGeneral::play(const PlayerPtr& player) {
    MatchManager::instance()->player = player;
    if (const PlayerPtr saved = savedOpponent(player)) {
        globalPanel->setVisible(false);
        MatchManager::PlayAction(saved, true);
    } else if (const PreDefiPtr challenge = challengeFrom(player)) {
        globalPanel->setVisible(false);
        player->Sauvegarde({}, 0, 0);
        MatchManager::PlayAction(challenge);
    } else if (player->InvitableFriend) {
        // The scene is left only once the invitation has been sent; if it is cancelled, the
        // ranking stays and the player can still be invited.
        players().Invite(player, callback([this, player](bool sent) {
                             if (!sent)
                                 return log("Invitation annulée");
                             player->InvitableFriend = false;
                             leaveForMatch("GameChoice");
                         }));
    } else {
        leaveForMatch("GameChoice");
    }
}

void ClassementGeneral::JouerPlaylist() {
    // Clears the opponent that an earlier play() may have left, since this match starts from the
    // game and not from a player.
    MatchManager::instance()->player = nullptr;
    leaveForMatch("GameChoice");
}

void ClassementGeneral::Jouer() {
    hideForRequest(globalPanel);
    leaveForMatch("GameOpponent");
}

void ClassementGeneral::OpenTuto() {
    TutorialScript::instance->Open(false);
}

void ClassementGeneral::GoToLastTracks() {
    MusicScript::resetScene = true;
    MusicScript::selectView = MusicScript::ViewType::LastTracks;
    Scenes::Load("Music");
}

void ClassementGeneral::GoLobby() {
    // The manager outlasts this scene, so its state is put back here: unless a tab is requested
    // first, the next visit opens the general ranking on the films.
    players().FromVersus = false;
    players().CurrentCategClassement.clear();
    players().currentSceneName = SCENE_GENERAL;
    GameManager::instance()->goToScene("Lobby");
}
