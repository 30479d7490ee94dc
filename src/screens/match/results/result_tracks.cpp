/*
 * Ties the result rows to the questions of the match and to the one sheet that shows a track in
 * full. show() must come first, then addRow() once per question, then armRow(). A tap goes through
 * OpenTrackPanel(), which reopens a sheet fetched before or asks the server and waits for
 * GetFiche(). Both ways end in setMovieSheet(), or in giveUpSheet() on failure. _awaitsSheet spans
 * that wait, and GameResultsScript::currentQuestion tells which question it concerns.
 */
#include "screens/match/results/result_tracks.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/util/engine_extensions.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/match/defi.h"
#include "model/match/fiche_film.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/download/download_manager.h"
#include "screens/match/results/game_results_script.h"
#include "screens/music/track/provider_links.h"
#include "screens/music/track/track_poster.h"

namespace {

constexpr auto PosterTag = "Chargement affiches";
constexpr int MusicUnavailable = 46;
// Lets the sheet that was open slide out first.
constexpr float ReopeningDelay = 0.2F;

// An address of "-1" counts as none, so the file server is used even when streaming: film 12 then
// gives a name ending in "12_OR.jpg".
QString posterAddress(const Question& question) {
    if (Settings::Audio::streaming() && question.posterUrl != "-1")
        return question.posterUrl;
    return Settings::fileServerUrl() + Settings::RepertoireAffichesFilms + question.IdFilm + "_OR.jpg";
}

} // namespace

void ResultTracks::onEnable() {
    listen(GameManager::playersManager->OnAfficheFilmChanged, &ResultTracks::ChangePoster);
    listen(GameManager::cnx->OnCnxFicheFilm, &ResultTracks::GetFiche);
    // An error popup that opens during the wait ends it, whatever its cause; outside a wait it
    // changes nothing here.
    listen(ErrorManager::OnOpen, [this] {
        if (_awaitsSheet)
            giveUpSheet();
    });
    listen(MovieSheetScript::OnLikeChange, &ResultTracks::onLikeChange);
    // The id is kept because setRowsUsable() needs it twice: to lock the right row now and to free
    // the same one on closing.
    listen(MovieSheetScript::OnOpen, [this](const QString& musicId) {
        _previousMusicId = musicId;
        setRowsUsable(false);
    });
    listen(MovieSheetScript::OnClose, [this] { setRowsUsable(true); });
}

void ResultTracks::show(const DefiPtr& match) {
    defi = match;
    downloadPosters();
}

void ResultTracks::addRow(MusicPanelBehaviour* row) {
    // The number of rows so far is the index of the next question. Row i and question i must stay
    // paired, since the rest of the class uses one index for both.
    const Question& question = *defi->Questions.at(_rows.size());
    _rows.append(row);
    row->setPicture(question.posterUrl, question.AfficheSprite);
    startRoutine(checkPoster(question.posterUrl, question.IdMusique));
    row->setTitles(question.LibMusique, question.LibFilm);
    row->setServices(acceptedLinks(question.Liens), question.IdFilm, question.IdMusique);
    row->setLike(question.Jaime, question.serviceSync);
}

void ResultTracks::armRow(int question) {
    _rows.at(question)->setOpenAction([this, question](LikeType pending) {
        // The model holds one sheet at a time, so a second request would mix two tracks up.
        if (_awaitsSheet)
            return;
        // Set before the sheet is requested; giveUpSheet() resets it if none comes.
        MovieMusicManager::forceLike = pending;
        OpenTrackPanel(question);
    });
}

void ResultTracks::downloadPosters() {
    std::vector<DownloadManager::Request> requests;
    for (int i = 0; i < defi->NbQuestions(); ++i) {
        const Question& question = *defi->Questions[i];
        Log::Info(PosterTag, "[downloadPosters] question.AfficheSprite {0}: {1}", i, question.AfficheSprite.id());
        if (question.AfficheSprite)
            continue;
        // The question's index is captured because the list skips those that have a picture: if
        // only question 0 has one, the first request is for question 1.
        requests.emplace_back(posterAddress(question), [this, i](const HttpRequest& response, int /*index*/) {
            onPosterDownloaded(i, Sprite::fromBytes(response.bytes()));
        });
    }
    if (requests.empty())
        return;
    DownloadManager::instance->Execute({whileActive(), std::move(requests),
                                        [] { Log::Info(PosterTag, "[onDownloadPostersComplete]"); },
                                        [] { Log::Info(PosterTag, "[onDownloadPostersError]"); }});
}

void ResultTracks::onPosterDownloaded(int question, const Sprite& picture) {
    Log::Info(PosterTag, "[onPosterDownloaded] {0}: {1}", question, picture.id());
    if (!picture)
        return;
    // Stored in the question before the row is refreshed, because ChangePoster() reads it from
    // there; a row added later finds it too.
    defi->Questions[question]->AfficheSprite = picture;
    ChangePoster(defi->Questions[question]);
}

void ResultTracks::ChangePoster(const QuestionPtr& question) {
    // Whichever question changed, it is the sheet of the last opened one that is announced,
    // provided it was fetched.
    if (const FicheFilmPtr sheet = _questionFiches.value(GameResultsScript::currentQuestion))
        GameManager::playersManager->DispatchEventAfficheFilmChanged(sheet);
    // indexOf() gives -1 for a question of another match, and value() turns that, or a row not
    // added yet, into null.
    if (auto* row = defi ? _rows.value(defi->Questions.indexOf(question)) : nullptr)
        row->setPicture(question->posterUrl, question->AfficheSprite);
}

void ResultTracks::openUnasked() {
    // Raised before the request so that GetFiche() finds it; it falls again once a sheet is set or
    // given up.
    _avoidUnavailableMusicCountryError = true;
    OpenTrackPanel(0);
}

void ResultTracks::OpenTrackPanel(int question) {
    const QuestionPtr track = defi->getQuestion(question);
    if (!track)
        return bottomToolbar->setVisible(true);
    if (movieSheetScript->isOpen()) {
        movieSheetScript->Close();
        LoaderManager::Stop();
    }
    AudioManager::instance()->StopMusic();
    // Must precede the request: the answer carries no question here, so GetFiche() files it under
    // this index.
    GameResultsScript::currentQuestion = question;
    _awaitsSheet = true;
    if (const FicheFilmPtr sheet = _questionFiches.value(question)) {
        // The sheet is held by the closure, and _awaitsSheet is already true, so taps during the
        // delay are ignored.
        const auto reopen = [this, sheet] { setMovieSheet(sheet); };
        EngineExtensions::DelayAction(this, reopen, ReopeningDelay);
    } else {
        LoaderManager::Play();
        GameManager::cnx->CnxFicheFilm(track->IdFilm, track->IdMusique, question);
    }
}

void ResultTracks::GetFiche(int code) {
    // An answer to an earlier visit may still come.
    if (!_awaitsSheet)
        return;
    LoaderManager::Stop();
    if (code == 0) {
        // Kept by question, so that the next opening needs no request.
        _questionFiches[GameResultsScript::currentQuestion] = GameManager::playersManager->FicheDuFilm;
        return setMovieSheet(GameManager::playersManager->FicheDuFilm);
    }
    // Only code 46 after openUnasked() stays silent. The same code after a tap gets the popup,
    // like other failures.
    if (code == MusicUnavailable && _avoidUnavailableMusicCountryError)
        giveUpSheet();
    else
        GameManager::instance()->OpenErrorPopup(code);
}

void ResultTracks::giveUpSheet() {
    _awaitsSheet = _avoidUnavailableMusicCountryError = false;
    // Left as they are, these would land on whichever sheet opens next.
    MovieMusicManager::forceLike = LikeType::None;
    GameResultsScript::fromDeezer = false;
    bottomToolbar->setVisible(true);
}

void ResultTracks::setMovieSheet(const FicheFilmPtr& sheet) {
    _awaitsSheet = _avoidUnavailableMusicCountryError = false;
    const MatchManager& match = *MatchManager::instance();
    // The clip is looked up by question index. Previous results get an empty one.
    const AudioClip clip = match.previousResults ? AudioClip() : match.musics.value(GameResultsScript::currentQuestion);
    movieSheetScript->SetSheet(sheet, clip);
    movieSheetScript->Open();
}

// Store buttons change on every row, but the main button only on rows of the track last opened.
void ResultTracks::setRowsUsable(bool usable) {
    for (int i = 0; i < _rows.size(); ++i) {
        _rows[i]->setStoresUsable(usable);
        if (defi->Questions[i]->IdMusique == _previousMusicId)
            _rows[i]->mainButton->setInteractable(usable);
    }
}

void ResultTracks::onLikeChange(const FicheFilmPtr& sheet, bool like) {
    // By track, because another sheet may be open by the time the server has taken the like.
    for (int i = 0; i < _rows.size(); ++i) {
        // The loop goes on after a hit, so a track that serves two questions gets its like on both
        // rows. The question is updated too, since addRow() reads it.
        if (Question& question = *defi->Questions[i]; question.IdMusique == sheet->IdMusique) {
            question.Jaime = like;
            _rows[i]->setLike(like, sheet->serviceSync);
        }
    }
}
