/*
 * Drives the sliding, playback and listening statistics of both track panels. PlayMusic(true)
 * clears the last excerpt, enters Loading and asks the subclass for a clip; play() then starts a
 * routine that waits for the clip's length and starts sound and bar together. The bar is the
 * clock: its OnStop event ends the music, records the seconds and returns to Stopped. A subclass
 * calls present() to fill the panel, and sendStatistics() once the excerpt has been stopped.
 */
#include "screens/music/panel/track_panel_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/utils.h"
#include "model/catalogue/music_statistics_handler.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"
#include "promo/ads/ad_manager.h"
#include "screens/match/widgets/notification_panel_manager.h"

namespace {

constexpr auto Tag = "MovieMusic";
constexpr auto SearchPage = "https://www.google.com/";

QString searchWords(const QString& text) {
    // "Le Bal" is escaped to "Le%20Bal" and ends as "Le+Bal".
    return Utils::EscapeUrl(text).replace("%20", "+");
}

} // namespace

void TrackPanelScript::awake() {
    view->mandatoryText->setVisible(Settings::Audio::Streaming::iTunesEnabled());
    view->shareButton->setInteractable(GameManager::playersManager->IsLoggedFacebook());
    view->resetPictures();
}

void TrackPanelScript::onEnable() {
    listen(MusicProgressTween::OnStop, &TrackPanelScript::onProgressStop);
    listen(AdManager::OnBannerClicked, [this] { PlayMusic(false); });
    listen(ErrorManager::OnOpen, [this] {
        // The popup has silenced the excerpt, and the banner of a like under way would wait for ever.
        PlayMusic(false);
        NotificationPanelManager::instance()->Close();
    });
}

void TrackPanelScript::onDisable() {
    // Stops the music only if this panel is playing, so that another screen's music goes on.
    if (auto* audio = AudioManager::find(); audio && view->playback() == Playback::Playing)
        audio->StopMusic();
}

void TrackPanelScript::onApplicationFocus(bool focused) {
    if (!focused)
        PlayMusic(false);
}

void TrackPanelScript::present(const QString& musicId, const TrackTexts& texts) {
    AudioManager::instance()->StopSound();
    // Comes before Init(), so that the seconds just heard are credited to the previous track.
    PlayMusic(false);
    Q_EMIT view->scrollview->scrollToTop();
    MusicStatisticsHandler::Init(musicId);
    view->setTexts(texts);
}

void TrackPanelScript::slideIn(Action done) {
    AudioManager::instance()->PlaySound(AudioClip::packaged(view->slideSound));
    // Set before the animation, so that a close still under way finds the panel open and leaves it
    // visible.
    _isOpen = true;
    view->trackPanel->setVisible(true);
    view->slideTween->Open(std::move(done));
}

void TrackPanelScript::slideOut(Action done) {
    PlayMusic(false);
    AudioManager::instance()->PlaySound(AudioClip::packaged(view->slideSound));
    _isOpen = false;
    view->slideTween->Close([this, done = std::move(done)] {
        // It may have been opened again meanwhile.
        if (!_isOpen) {
            view->trackPanel->setVisible(false);
            view->resetPictures();
        }
        // Runs even if the panel was opened again, so the caller's next step is not lost.
        if (done)
            done();
    });
}

void TrackPanelScript::sendStatistics() {
    MusicStatisticsHandler::Send();
    // A second close must not report the same listens again.
    MusicStatisticsHandler::Init({});
}

void TrackPanelScript::PlayMusic(bool play) {
    // Ends a routine still waiting for a clip's length, which would otherwise start the old sound
    // after this stop.
    _playing.stop();
    view->progressTween->Stop();
    AudioManager::instance()->StopMusic();
    // Must follow the bar's Stop(), whose event sets Stopped and would wipe out Loading, and
    // precede fetchExcerpt(), whose clip may come at once and is otherwise played only from
    // Loading.
    view->setPlayback(play ? Playback::Loading : Playback::Stopped);
    if (play)
        fetchExcerpt();
}

void TrackPanelScript::play(const AudioClip& clip) {
    // The handle lets the next PlayMusic() end the routine.
    _playing = startRoutine(playOnceMeasured(clip));
}

// Takes the clip by value: the routine goes on after play() has returned, when a reference might
// no longer hold.
Routine TrackPanelScript::playOnceMeasured(AudioClip clip) {
    // A clip may not know its length yet. Starting the bar with 0 would end the excerpt at once,
    // so this looks again each frame.
    while (clip.length() <= 0) {
        Log::Warn(Tag, "Music audio length = 0, retry...");
        co_await endOfFrame();
    }
    Log::Info(Tag, "Music audio length = {0}", clip.length());
    AudioManager::instance()->PlayMusic(clip, false, 0, 0, false);
    view->setPlayback(Playback::Playing);
    const int limit = Settings::Audio::movieDetailDuration;
    // A limit of 30 runs the bar for 30 seconds whatever the clip's length; a negative one uses
    // the clip's own length.
    view->progressTween->Play(limit >= 0 ? float(limit) : clip.length());
}

// Reached both when the bar runs out and when PlayMusic() cuts it short; a 30-second bar stopped
// half way adds 15 seconds.
void TrackPanelScript::onProgressStop(float elapsed) {
    AudioManager::instance()->StopMusic();
    MusicStatisticsHandler::Update(elapsed);
    view->setPlayback(Playback::Stopped);
}

std::function<void(bool)> TrackPanelScript::beginShare() {
    view->darkPanel->setVisible(true);
    return callback([this](bool shared) {
        if (shared) {
            Log::Info("Facebook", "Retour Share : True");
            PopupManager::instance->Open(translate("PopupShareOkTitre"), translate("PopupShareOkTexte"));
        }
        // Lifted whether or not the share went through; a share that did not gets no message.
        view->darkPanel->setVisible(false);
    });
}

void TrackPanelScript::openSchedules(const QString& movieId, const QString& movieTitle) {
    const auto statistic = Connexions::GetServerRequest<ServerRequestScheduleStats>();
    statistic->Prepare(movieId);
    GameManager::cnx->SendRequest(statistic);

    QString search = searchWords(translate("SchedulesTxt") + ' ' + translate("Cinema").toLower());
    // The plus is added after the escaping, so it still separates words: "Showtimes+cinema"
    // becomes "Showtimes+cinema+Le+Bal&cns=1". When the setting covers all films, the title is
    // left out.
    if (!Settings::scheduleForAllMovies)
        search += '+' + searchWords(movieTitle) + "&cns=1";
    GameManager::instance()->OpenUrl(SearchPage + ("#q=" + search));
}
