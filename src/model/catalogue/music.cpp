/*
 * Fetches a track's excerpt and poster on demand and announces the outcome through static events.
 * Each load method either answers at once from what is already held or starts one download, whose
 * callback ends in receiveAudio or receivePoster. Since an answer can come during the call itself,
 * listeners have to be added before LoadAudio or LoadPoster is called.
 */
#include "model/catalogue/music.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/json_fields.h"
#include "net/connexions.h"

namespace {

constexpr auto SERVER_MUSIC_COPYRIGHT = "copyright_musique";
constexpr auto SERVER_MUSIC_POSTER_URL = "url_affiche";
constexpr auto SERVER_MUSIC_PROVIDER = "fournisseur_musique";
constexpr auto SERVER_MUSIC_AUDIO_URL = "url_musique";
constexpr auto SERVER_MUSIC_AUDIO_DURATION = "duree_musique";

} // namespace

Music::Music(QString trackId, QString filmId, QString trackTitle, QString posterAddress, bool liked, bool hasDeezerLink,
             ServiceSyncType sync)
    : id(std::move(trackId)), movieId(std::move(filmId)), title(std::move(trackTitle)),
      posterUrl(std::move(posterAddress)), like(liked), onDeezer(hasDeezerLink), serviceSync(sync) {}

void Music::AddDetailFromJSON(const Json& detail) {
    readTextField(detail, SERVER_MUSIC_COPYRIGHT, copyright);
    readTextField(detail, SERVER_MUSIC_POSTER_URL, posterUrl);
    readTextField(detail, SERVER_MUSIC_AUDIO_URL, audioUrl);
    // An absent duration keeps the earlier value; one that can't be read as an integer becomes 0.
    if (const Json* duration = member(detail, SERVER_MUSIC_AUDIO_DURATION))
        audioDuration = intOf(*duration).value_or(0);
    // A missing or non-numeric provider reads as 0. A number outside the enum leaves audioProvider
    // unchanged.
    const int provider = textField(detail, SERVER_MUSIC_PROVIDER).value_or("").toInt();
    if (provider >= 0 && provider < Utils::CountEnum<ProviderType>())
        audioProvider = ProviderType(provider);
    complete = true;
}

void Music::LoadAudio() {
    // A second call during a download starts nothing; the event of the first serves both callers.
    if (_audioLoading) {
        Log::Warn("MovieMusic", "Piste audio en cours de chargement.");
    } else if (audio) {
        Log::Warn("MovieMusic", "Piste audio déjà chargée.");
        OnAudioLoaded.raise(shared_from_this());
    } else {
        // Set before the request, because a callback that ran at once would clear the flag, and
        // setting it afterwards would block later loads.
        _audioLoading = true;
        // The callback holds a shared pointer, which keeps the track alive until the reply. The
        // track must therefore already be owned by a shared_ptr, or shared_from_this() throws.
        GameManager::cnx->LoadAudioURL(
            Settings::fileServerUrl() + Settings::RepertoireMusiques() + id + '.' + Settings::audioFormat,
            [self = shared_from_this()](const AudioClip& clip) { self->receiveAudio(clip); });
    }
}

void Music::receiveAudio(const AudioClip& clip) {
    _audioLoading = false;
    if (!clip) {
        OnAudioError.raise(shared_from_this());
    } else if (OnAudioLoaded.hasListeners()) {
        // A clip is large, so one that nobody waits for any more is not kept.
        audio = clip;
        OnAudioLoaded.raise(shared_from_this());
    }
}

void Music::LoadPoster() {
    if (_posterLoading)
        return;
    if (poster) {
        Log::Warn("MovieMusic", "Affiche déjà chargée.");
        OnPosterLoaded.raise(shared_from_this());
        return;
    }
    // The poster's own address is used only when streaming; otherwise the film's picture is taken
    // from the file server, so film "12" gives a name ending in 12_OR.jpg.
    const QString url = Settings::Audio::streaming() && posterUrl != "-1"
                            ? posterUrl
                            : Settings::fileServerUrl() + Settings::RepertoireAffichesFilms + movieId + "_OR.jpg";
    // Happens when streaming with a blank posterUrl, which MusicBuilder sets if the record has
    // none. It ends as a failed load, without a request.
    if (url.isEmpty()) {
        receivePoster({});
        return;
    }
    _posterLoading = true;
    GameManager::cnx->LoadPictureURL(
        url, [self = shared_from_this()](const Sprite& picture) { self->receivePoster(picture); });
}

void Music::receivePoster(const Sprite& picture) {
    // Cleared before the event, so that a listener can call LoadPoster again after an error.
    _posterLoading = false;
    poster = picture;
    (picture ? OnPosterLoaded : OnPosterError).raise(shared_from_this());
}

QString Music::ToString() const {
    QString text = (like ? "♥ " : "♡ ") + title;
    if (audio)
        text += " ♫ " + QString::number(audio.length()) + 's';
    return text;
}
