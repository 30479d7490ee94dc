/*
 * Gets the excerpts of the current match ready, then counts down and opens the quiz. prepare()
 * picks one of three ways: download the files, check the streaming addresses, or go on at once;
 * each reaches onMusicsReady() when all is well. A match that cannot be played is replaced through
 * requestReplacement(), whose answer comes back to onNewMatch() and runs prepare() again on the
 * new match. Since the request can also be made from another screen, a static flag tells start()
 * to wait for that answer instead of preparing the old match.
 */
#include "screens/match/loading/game_loading_script.h"

#include "core/app/game_manager.h"
#include "core/app/resources_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "net/connexions.h"
#include "net/download/download_manager.h"

namespace {

constexpr auto Tag = "GameLoading";
constexpr int UnplayableExcerpt = 3;

void goToLobby() {
    GameManager::instance()->goToScene("Lobby");
}

void play(const QString& sound) {
    AudioManager::instance()->PlaySound(AudioClip::packaged(sound));
}

} // namespace

void GameLoadingScript::onEnable() {
    listen(GameManager::cnx->OnCnxNouveauDefi, &GameLoadingScript::onNewMatch);
    // An error brings up the way back only while loading is still shown. Once onMusicsReady() has
    // hidden that panel, the countdown goes on.
    listen(ErrorManager::OnOpen, [this] {
        if (loadingPanel->isVisible())
            giveUp();
    });
}

void GameLoadingScript::start() {
    MatchManager& match = *MatchManager::instance();
    match.previousResults = false;
    defi = GameManager::playersManager->DefiEnCours;
    // Everything below reads the match, so without one the screen leaves before touching it.
    if (!defi)
        return goToLobby();

    LoaderManager::Play();
    showPlaylist(match.playlist, playlistIcon, playlistTitle);
    header->showPlayers(*defi, match.soloMode);
    // The flag is cleared as it is read, so the next opening prepares its match as usual.
    if (!std::exchange(_opensOnReplacement, false))
        prepare();
}

void GameLoadingScript::onNewMatch(int code) {
    if (code == 0)
        prepare();
    else
        GameManager::instance()->OpenErrorPopup(code);
}

void GameLoadingScript::giveUp() {
    loadingPanel->setVisible(false);
    back->setVisible(true);
}

void GameLoadingScript::prepare() {
    // A replacement can arrive while a countdown is pending; its timers must not open the quiz
    // before the new excerpts are ready.
    cancelInvoke();
    // Read again, since after a replacement the current match is no longer the one start() found.
    defi = GameManager::playersManager->DefiEnCours;
    if (!Settings::Audio::streaming())
        downloadMusics();
    else if (Settings::Audio::Streaming::checkUrls)
        checkStreamingUrls();
    else
        onMusicsReady();
}

void GameLoadingScript::downloadMusics() {
    const QString folder = Settings::fileServerUrl() + Settings::RepertoireMusiques();
    Log::Info(Tag, "Chargement des musiques depuis : " + folder);
    // One slot per question, so that each answer can be stored under its question's index in
    // whatever order the files arrive.
    MatchManager::instance()->musics = QList<AudioClip>(defi->NbQuestions());

    std::vector<DownloadManager::Request> requests;
    // A resumed match loads only what is left: with five questions and the current index at 2, the
    // files for indexes 2, 3 and 4 are requested. The loop ends at the first index without a
    // question.
    for (int q = defi->QuestionEnCours(); const QuestionPtr question = defi->getQuestion(q); ++q) {
        const QString url = folder + question->IdMusique + '.' + Settings::audioFormat;
        Log::Info(Tag, url);
        requests.emplace_back(
            url,
            [q](const HttpRequest& response, int /*index*/) {
                Log::Info(Tag, "Musique {0} téléchargée.", q + 1);
                // The list is looked up when the file arrives, not when it was requested, and may
                // by then be a shorter one; the test keeps the index within it.
                if (QList<AudioClip>& musics = MatchManager::instance()->musics; q < musics.size())
                    musics[q] = AudioClip::fromBytes(response.bytes());
            },
            DownloadManager::DownloadDelegate(), TransferLimit::Excerpt);
    }
    // With no question left there is nothing to wait for.
    if (requests.empty())
        return onMusicsReady();
    DownloadManager::instance->Execute(
        {whileActive(), std::move(requests), [this] { onDownloaded(); }, [this] { onDownloadError(); }});
}

// A file that came whole may still be no music.
void GameLoadingScript::onDownloaded() {
    // The slots before the current question were never requested and stay empty, so they are left
    // out of the check.
    const QList<AudioClip> needed = MatchManager::instance()->musics.mid(defi->QuestionEnCours());
    if (std::ranges::any_of(needed, [](const AudioClip& clip) { return !clip; }))
        onDownloadError();
    else
        onMusicsReady();
}

void GameLoadingScript::onDownloadError() {
    Log::Info(Tag, "onDownloadError");
    LoaderManager::Stop();
    // In a solo match the challenge of the recorded opponent is cancelled too, if there is one.
    if (const MatchManager& match = *MatchManager::instance(); match.soloMode && match.ghostPredefi)
        match.ghostPredefi->Annuler();
    // Both the button and the last argument lead to the lobby, as the match cannot go on without
    // its music.
    PopupManager::instance->Open(translate("Error"), translate("ErrorLoadMusic"),
                                 ResourcesManager::instance()->warningIcon, {translate("Ok"), goToLobby}, {},
                                 goToLobby);
}

void GameLoadingScript::checkStreamingUrls() {
    Log::Info(Tag, "checkStreamingUrls");
    bool complete = true;
    // The loop does not stop at the first gap, so every question without an address is logged and
    // reported.
    for (const QuestionPtr& question : defi->Questions) {
        Log::Info(Tag, question->musicUrl);
        if (!question->musicUrl.isEmpty())
            continue;
        complete = false;
        Log::Error("AudioStreaming", "Found missing URL: " + question->LibMusique);
        reportUnplayable(*defi, *question);
    }
    if (complete)
        return onMusicsReady();
    // A match that was just created is replaced without asking. For any other the player decides,
    // and the loader stops first so that it does not run on behind the question.
    if (!MatchManager::instance()->NouvelleCreationDefi) {
        LoaderManager::Stop();
        return offerReplacement(defi);
    }
    Log::Info(Tag, "Défi recommence vu que musique non récupérée");
    requestReplacement(*defi);
}

void GameLoadingScript::reportUnplayable(const Defi& match, const Question& question) {
    GameManager::cnx->CnxActionDefi(match.Lautre()->Code, UnplayableExcerpt, question.IdMusique);
}

void GameLoadingScript::offerReplacement(const DefiPtr& broken) {
    // The lambda keeps its own pointer to the match, because the answer comes long after this
    // method has returned.
    const auto replace = [broken] { requestReplacement(*broken); };
    PopupManager::instance->Open(translate("CancelledMatchError.titre"), translate("CancelledMatchErrorAuto"),
                                 ResourcesManager::instance()->warningIcon, {translate("Non"), goToLobby},
                                 ModalAction{translate("Oui"), replace}, goToLobby);
}

void GameLoadingScript::requestReplacement(const Defi& broken) {
    // The match's own playlist comes first, then the selected one. With neither there is nothing
    // to build a new match from.
    const PlaylistPtr playlist = broken.LaPlaylist ? broken.LaPlaylist : MatchManager::instance()->playlist;
    if (!playlist)
        return goToLobby();
    LoaderManager::Play();
    if (Scenes::activeSceneName() != "GameLoading") {
        // Raised before the scene change, because start() of the new screen reads it. If this
        // screen is already open, start() will not run again and the flag stays down.
        _opensOnReplacement = true;
        GameManager::instance()->goToScene("GameLoading");
    }
    GameManager::cnx->CnxNouveauDefi(playlist->code, broken.Lautre(), false, true);
}

void GameLoadingScript::onMusicsReady() {
    Log::Info(Tag, "Téléchargement des musiques terminé.");
    loadingPanel->setVisible(false);
    back->setVisible(false);
    countdownText->setVisible(true);
    LoaderManager::Stop();
    play(countdownSound);
    // Counting starts a second later, which leaves "countdownText" on show for that time.
    invoke("StartCountdown", 1, [this] { StartCountdown(); });
}

void GameLoadingScript::StartCountdown() {
    countdownValue = 3;
    countdownText->setVisible(false);
    countdownAnimPanel->setVisible(true);
    showCountdown();
    // The 3 is shown at once, and each second takes one off: 2 after one second, 1 after two, and
    // the quiz opens after three.
    invokeRepeating("ReduceCountdown", 1, 1, [this] { ReduceCountdown(); });
}

void GameLoadingScript::ReduceCountdown() {
    if (--countdownValue > 0)
        return showCountdown();
    // The timer would otherwise fire again while the scene changes, find the value below zero and
    // ask for the quiz once more.
    cancelInvoke("ReduceCountdown");
    countdownAnimPanel->setVisible(false);
    play(goSound);
    GameManager::instance()->goToScene("GameQuiz");
}

void GameLoadingScript::showCountdown() {
    countdownNumber->setText(QString::number(countdownValue));
    play(tickSound);
}
