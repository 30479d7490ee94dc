/*
 * Shows the results of a match: an optional title card, then one row per question revealed at a
 * steady pace while the scores count up, then the toolbar for solo or duel. start() settles the
 * flags, picks the match and schedules the reveals; finishReveal() comes last and decides what
 * opens next. `instant` reduces the delays to zero for a player who comes back to results. The
 * toolbar's actions lead to another scene or, in solo mode, request a new match whose reply
 * arrives in GetDefi().
 */
#include "screens/match/results/game_results_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/engine_extensions.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "net/connexions.h"
#include "platform/time/clock.h"
#include "promo/ads/ad_manager.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/tutorial/tutorial_script.h"
#include "screens/match/widgets/request_panel.h"

namespace {

constexpr float TitleCardTime = 1.5F;
constexpr float RowStep = 0.4F;
constexpr float RowSlideTime = 0.5F;
constexpr int ResultsError = 28;

MatchManager& match() {
    return *MatchManager::instance();
}

float unlessInstant(float seconds) {
    return GameResultsScript::instant ? 0 : seconds;
}

void logTime(const QString& moment) {
    const QTime now = Clock::now().time();
    Log::Info("chrono", "--- GameResultScript {0} ---{1}s {2}ms", moment, now.second(), now.msec());
}

void setVisible(const QList<QQuickItem*>& panels, bool visible) {
    for (QQuickItem* panel : panels)
        panel->setVisible(visible);
}

// One finished match asks for one ad, however often its results are shown.
void requestAd() {
    if (!std::exchange(match().adRequested, true))
        AdManager::instance()->ShowAd();
}

// Runs a stage that the screen can do without; the server hears of its failure.
void attempt(const QString& trace, const Action& stage) {
    // Only exceptions derived from std::exception are caught; the screen then carries on with
    // whatever the stage had set before it failed.
    try {
        stage();
    } catch (const std::exception&) {
        GameManager::cnx->CnxTraceBug(trace);
    }
}

void reportFailure(const QString& trace, const std::exception& failure) {
    GameManager::cnx->CnxTraceBug(trace);
    // Without debug the player gets the general error popup. With it, the popup shows the text of
    // the exception, and both its button and its closing run the default error action.
    if (!Settings::debug())
        return GameManager::instance()->OpenErrorPopup(ResultsError);
    Log::Exception(failure);
    const Action leave = ErrorManager::defaultAction;
    PopupManager::instance->Open("Erreur Résultats", failure.what(), {}, {.action = leave}, {}, leave);
}

} // namespace

void GameResultsScript::onEnable() {
    logTime("ONENABLE début");
    listen(TutorialScript::OnTutorialSelfOpen, [this](bool automatic) { _tutoAutoOpen = automatic; });
    if (match().soloMode)
        listen(GameManager::cnx->OnCnxNouveauDefi, &GameResultsScript::GetDefi);
    // An error popup while a new match is awaited means that the toolbar was hidden for the
    // request: it comes back, and clearing the flag lets the player ask again.
    listen(ErrorManager::OnOpen, [this] {
        if (std::exchange(_awaitsMatch, false))
            bottomToolbar->setVisible(true);
    });
    logTime("ONENABLE fin");
}

void GameResultsScript::onDisable() {
    if (auto* audio = AudioManager::find())
        audio->StopMusic();
    // `instant` is static and outlives this screen, so it is reset here or the next results would
    // appear without their animation.
    instant = false;
}

void GameResultsScript::start() {
    logTime("START, début");
    // This must be settled before countSoloMatch(), which uses it to tell a return to the same
    // results from a new match.
    instant |= fromDeezer || Scenes::previousSceneName == "MessengerChat";
    if (!instant || Scenes::previousSceneName == "MusicPartner")
        ResultTracks::forgetSheets();
    match().NouvelleCreationDefi = false;
    // Runs before the panels are set up below, because it decides `forceSoloLobby`, which they
    // depend on.
    if (match().soloMode)
        countSoloMatch();
    movieNextButton->setAction(this, [this] { match().soloMode ? tracks->movieSheetScript->Close() : Next(); });
    mandatoryText->setVisible(Settings::Audio::Streaming::iTunesEnabled());
    bottomToolbar->setVisible(false);
    setVisible(classicToolbarPanels + soloToolbarPanels, false);
    setVisible(soloTutoPanels, match().soloMode && !forceSoloLobby);

    previousResults = match().previousResults;
    defi = matchShown();
    if (!defi) {
        const QString flag = textOf(previousResults);
        return reportFailure("GameResultsScript : Catch premières inits " + flag, std::logic_error("No match to show"));
    }
    attempt("GameResultsScript : Catch sauvegarde player", [this] { saveOpponent(); });
    tracks->show(defi);
    // True while the opponent has no result to show. His score then stays on waiting, his side of
    // the rows is not filled, the header shows a draw and Next() goes back to the lobby.
    firstTurn = defi->TourEnCours == 0 && !previousResults;
    if (!firstTurn && !match().defiIdList.contains(defi->IdDefi))
        match().defiIdList.append(defi->IdDefi);

    logTime("START, avant lancement du clap");
    float delay = 0;
    attempt("Catch init du clap", [&] { delay = showTitleCard(); });
    // Records the step under way, so that the report says whether the header or the rows failed.
    QString stage = "1, detail : firstTurn=" + textOf(firstTurn);
    try {
        showHeader();
        stage = "2, detail : nombre de questions=" + QString::number(defi->NbQuestions());
        showRows(delay);
    } catch (const std::exception& failure) {
        reportFailure("Catch Boucle principale " + stage, failure);
    }
}

void GameResultsScript::countSoloMatch() {
    constexpr auto Key = "SoloMatchesCounter";
    const int counter = DataStorage::GetInt(Key, 0, true);
    // Coming back to the same results is not one more match.
    if (instant) {
        // The counter was already updated on the first visit, and 0 is what it holds after the
        // match that completed the series.
        forceSoloLobby = counter == 0;
        return;
    }
    // With a maximum of 3, the counter goes 0, 1, 2; the third match makes 2 + 1 >= 3, forces the
    // lobby and puts it back to 0. The 64-bit sum avoids an overflow.
    forceSoloLobby = qint64(counter) + 1 >= Settings::Solo::maxMatches;
    DataStorage::SetInt(Key, forceSoloLobby ? 0 : counter + 1, true);
}

void GameResultsScript::saveOpponent() {
    const PlayerPtr opponent = match().player;
    if (previousResults || !opponent)
        return;
    Log::Info("Player", "Sauvegarde des scores : {0} {1}, Moi : {2}", opponent->DisplayName(),
              defi->ScorePeriodeLautre(), defi->ScorePeriodeMoi());
    opponent->Sauvegarde({}, defi->ScorePeriodeLautre(), defi->ScorePeriodeMoi());
}

// Returns how long the rows must wait for the card: 1.5 seconds if it is shown, 0 for solo, an
// instant display or a match that is neither a first turn nor previous results.
float GameResultsScript::showTitleCard() {
    if (match().soloMode || instant || !(previousResults || firstTurn))
        return 0;
    clapText->setText(translate(previousResults ? "PreviousResults" : "ChallengeSent").toUpper());
    showPlaylist(defi->LaPlaylist, clapPlaylistIcon, clapPlaylistTitle);
    clapResume->setVisible(true);
    return TitleCardTime;
}

void GameResultsScript::showHeader() {
    header->showPlayers(*defi, match().soloMode, previousResults);
    showPlaylist(defi->LaPlaylist, header->playlistIcon, playlistTitle);
    header->showOutcome(firstTurn ? MatchOutcome::Draw : outcomeOf(*defi));
    // Both counters start from zero, unless the opponent is still awaited, because revealRow()
    // adds the points question by question.
    header->leftPlayer->SetScore(firstTurn ? TopBarPanelBehaviour::Waiting : 0);
    header->rightPlayer->SetScore(0);
}

void GameResultsScript::showRows(float delay) {
    for (int i = 0; i < defi->NbQuestions(); ++i) {
        auto* row = instantiate<MusicResultsScoresPanelBehaviour>(rowPrefab, listParent);
        tracks->addRow(row->track);
        const int rightAnswer = defi->getBonneReponse(i);
        if (!firstTurn)
            row->charactors.first()->show(defi->Lautre(), *defi->getReponseAdversaire(i), rightAnswer);
        row->charactors.last()->show(GameManager::playersManager->moi, *defi->getMaReponse(i), rightAnswer);

        // Delays add up from the title card: after 1.5 seconds, the first row comes at 1.9, the
        // second at 2.3, and for two questions finishReveal() at 2.7. The callbacks are scheduled
        // here together; none waits for the previous one.
        delay += RowStep;
        const auto reveal = [this, i, row] { revealRow(i, *row); };
        EngineExtensions::DelayAction(this, reveal, unlessInstant(delay));
    }
    const auto finish = [this] { finishReveal(); };
    EngineExtensions::DelayAction(this, finish, unlessInstant(delay + RowStep));
}

void GameResultsScript::revealRow(int question, MusicResultsScoresPanelBehaviour& row) {
    // A slide lasts 0.5 seconds and rows come 0.4 apart, so two slides overlap briefly, while each
    // score finishes counting as the next row starts.
    row.tween->Play(unlessInstant(RowSlideTime));
    if (!instant)
        AudioManager::instance()->PlaySound(AudioClip::packaged(resultRowSound));
    if (!firstTurn)
        header->leftPlayer->IncrementScore(defi->getReponseAdversaire(question)->Score, unlessInstant(RowStep));
    header->rightPlayer->IncrementScore(defi->getMaReponse(question)->Score, unlessInstant(RowStep));
    tracks->armRow(question);
}

void GameResultsScript::finishReveal() {
    if (match().soloMode || !previousResults)
        requestAd();
    // This only prepares the panels inside the toolbar. The toolbar itself stays hidden until the
    // last branch below, or until a track sheet that the player opened is closed.
    match().soloMode ? showSoloToolbar() : showDuelToolbar();

    // Back from the partner's sign-in.
    if (!tracks->isBusy() && (fromDeezer || MovieMusicManager::forceLike != LikeType::None))
        return tracks->OpenTrackPanel(currentQuestion);
    // The request is taken out as it is read, so the tutorial opens once for it.
    if (const auto automatic = std::exchange(_tutoAutoOpen, {}))
        TutorialScript::instance->Open(*automatic);
    // The player did not wait for the last row to choose a track.
    if (tracks->isBusy())
        return;
    if (Settings::resultsAutoOpen && !instant)
        tracks->openUnasked();
    else
        bottomToolbar->setVisible(true);
}

void GameResultsScript::showSoloToolbar() {
    // When the lobby is forced, only the first panel of the list is shown and the offers to play
    // again are left out.
    if (forceSoloLobby)
        return setVisible(soloToolbarPanels.mid(0, 1), true);
    const int free = MatchManager::freeSoloMatches();
    soloFreeText->setText(QString::number(free));
    soloGoldText->setText(QString::number(Settings::Solo::matchPrice));
    log(free > 0 ? "Parties solo offertes restantes: " + soloFreeText->text()
                 : "Partie solo payante: " + soloGoldText->text());
    soloFreePanel->setVisible(free > 0);
    soloGoldPanel->setVisible(free <= 0);
    setVisible(soloToolbarPanels, true);
}

void GameResultsScript::showDuelToolbar() {
    setVisible(classicToolbarPanels, true);
    const PlayerPtr opponent = defi->Lautre();
    showChatBubble(*chatButtonPanel, *chatButtonImage, opponent, MatchManager::GetChatAction(opponent));
    // Unlike a row, the results offer no chat to a player who has shut me out.
    if (MessManager::GetEtat(opponent) == MessManager::Etat::BlacklisteParLautre)
        chatButtonPanel->setVisible(false);
}

void GameResultsScript::Next() {
    // A first turn has no winner yet, so it skips the outcome scenes. Otherwise only `Won` leads
    // to GameWin; other outcomes load GameLose.
    if (!firstTurn)
        return Scenes::Load(outcomeOf(*defi) == MatchOutcome::Won ? "GameWin" : "GameLose");
    GameManager::playersManager->DemandeNotification(false);
    Scenes::Load("Lobby");
}

void GameResultsScript::NextSoloGoLobby() {
    match().ghostPredefi = nullptr;
    match().ghostPlayer = nullptr;
    match().soloMode = false;
    // Without this, a late reply to a match request would still reach GetDefi() and load
    // GameLoading over the lobby.
    GameManager::cnx->OnCnxNouveauDefi.remove(whileActive());
    Scenes::Load("Lobby");
}

void GameResultsScript::NextSoloOtherPlaylists() {
    MatchManager::SoloGoldAction([] { Scenes::Load("GameChoice"); });
}

void GameResultsScript::NextSoloSamePlaylist() {
    if (!match().playlist)
        return NextSoloOtherPlaylists();
    // `_awaitsMatch` is set inside the action, so it blocks a second request only once the first
    // is really going out. It falls back when an error popup opens, through the listener in
    // onEnable(); on success GetDefi() leaves the scene.
    MatchManager::SoloGoldAction([this] {
        // Closing a track sheet brings the toolbar back, and a second tap would ask for a second match.
        if (std::exchange(_awaitsMatch, true))
            return;
        hideForRequest(bottomToolbar);
        GameManager::playersManager->NouveauDefi(match().playlist->code, match().player, false);
    });
}

// Reply to the request for a new match, listened for only in solo mode. A failed code changes
// nothing here. On success the stored opponent is deleted first, then the solo match is created
// and the loading scene takes over.
void GameResultsScript::GetDefi(int code) {
    if (!requestSucceeded(code))
        return;
    if (match().player) {
        Log::Info("Player", "Suppression du joueur {0} enregistré si existant", match().player->DisplayName());
        Player::Delete(match().player);
    }
    if (Settings::Solo::enabled && match().soloMode)
        MatchManager::CreateSoloMatch();
    Scenes::Load("GameLoading");
}
