/*
 * Sets up the shared services in awake(), announces them through OnLoaded in start(), and from
 * then on reacts to scene loads, the back key and pauses. The static pointers in the header give
 * other code access to objects that belong to this manager or sit beside it. Scene requests go
 * through goToScene(), which treats the editorial summary apart, and then to Scenes, which keeps
 * the back stack. Links end in OpenUrl(), and errors in ErrorManager.
 */
#include "core/app/game_manager.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/ui/keyboard/keyboard_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/engine_extensions.h"
#include "core/util/utils.h"
#include "core/util/version_extensions.h"
#include "model/editorial/edito_handler.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "net/download/cache_manager.h"
#include "net/facebook/ks_facebook.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/scene/stage.h"
#include "platform/time/clock.h"

#include <QUrlQuery>

namespace {

constexpr int AndroidBuild = 2;
constexpr float LinkDelay = 0.1F;
constexpr int DragThresholdInCanvasUnits = 5;

void writeStartUpLine() {
    Console::info(QString("Project: %1 | Version: %2 | Env: %3 | Debug: %4\nFB App Id: %5")
                      .arg(Settings::projectName(), VersionExtensions::GetVersionString(Settings::version(), true),
                           Utils::EnumName(Settings::ENV()), Settings::debug() ? "True" : "False",
                           Settings::parameters().facebook.appId.in(Settings::ENV())));
}

// Runs after a scene load and when the application pauses, and does nothing when the setting is
// off.
void recycleMemory() {
    if (Settings::recycleMemory)
        Application::releaseUnusedAssets();
}

void fitDragThreshold() {
    // At a scale factor of 2 the five canvas units make a threshold of 10. It is worked out again
    // after every scene load, so it follows a changed scale.
    const int threshold = Utils::RoundToInt(Stage::scaleFactor() * DragThresholdInCanvasUnits);
    Input::setDragThreshold(threshold);
    Log::Info("origin: " + QString::number(Stage::scaleFactor()));
    Log::Info("previous modification: " + QString::number(int(Device::dpi() * 0.2F)));
    Log::Info("new modification: " + QString::number(threshold));
}

// Dereferences the popup manager, so the caller must have checked that there is one. "Oui" quits;
// "Non" has no action.
void openQuitPopup() {
    PopupManager::instance->Open(translate("PopupQuitterTitre"), translate("PopupQuitterTexte"), {},
                                 {translate("Oui"), Application::quit}, ModalAction{translate("Non")});
}

} // namespace

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only declares.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::awake() {
    writeStartUpLine();
    CacheManager::Clean();
    DataStorage::Init();
    Application::setFullScreen(false);
    // An offset of 7200 seconds gives 2. Zones with a part hour are rounded to a whole one.
    gmtGap = Utils::RoundToInt(Clock::now().offsetFromUtc() / 3600.0);

    // The connection must be a component of this same object, as the next line dereferences it.
    cnx = getComponent<Connexions>(object());
    listen(cnx->OnCnxErreurGenerale, &GameManager::OnCriticalError);
    _playersManager = std::make_unique<PlayersManager>();
    // The static pointer does not own the model; it is valid only while this manager lives. The
    // same holds for `facebook`.
    playersManager = _playersManager.get();
    _facebook = std::make_unique<KSFacebook>();
    facebook = _facebook.get();
    TypeAppareil = AndroidBuild;
}

void GameManager::onEnable() {
    listen(Scenes::OnSceneLoaded, [this] { onSceneLoaded(); });
}

void GameManager::start() {
    // Raised here and not in awake(), so that the static pointers are already filled for the
    // listeners. BootScript waits for it before it creates the remaining managers.
    OnLoaded.raise();
    listen(KeyboardManager::OnMove, [this](bool displayed) { _keyboardDisplayed = displayed; });
}

// Asks before quitting when the back key is pressed. With the keyboard shown the key is ignored
// here, and without a popup manager there is nothing to ask with.
void GameManager::update() {
    // Game time stands still under a Facebook dialog, and the back key is then that dialog's.
    if (!_keyboardDisplayed && Input::backKeyDown() && Clock::timeScale() > 0 && PopupManager::instance)
        openQuitPopup();
}

void GameManager::onApplicationPause(bool paused) {
    if (paused)
        recycleMemory();
}

void GameManager::onSceneLoaded() {
    recycleMemory();
    OnAdBannerNeeded.raise();
    fitDragThreshold();
}

void GameManager::goToScene(const QString& name) {
    // When the editorial content has been reset, this branch shows the loader and starts Init();
    // it loads no scene itself.
    if (name == "EditoSummary" && EditoHandler::IsReset()) {
        LoaderManager::Play();
        EditoHandler::Init();
    } else {
        Scenes::Load(name);
    }
}

void GameManager::GoBack() {
    Scenes::GoBack();
}

// Picks the first screen: the lobby, or the tournament results when they are asked for and there
// is a previous period. A playlist named at start takes precedence over both.
void GameManager::FirstGoToScene(bool goToTournament) {
    QString target = goToTournament && playersManager->InfosPeriodePrecedente ? "GameTournamentResults" : "Lobby";
    if (Settings::Edito::enableModule)
        EditoHandler::reset();

    // Taking the id also empties it, so it is acted on once and a later call goes to the usual
    // screen. An id without a matching playlist leaves the target unchanged.
    const QString startPlaylist = std::exchange(PlaylistManager::urlPlaylistId, {});
    if (const auto playlist = startPlaylist.isEmpty() ? nullptr : PlaylistManager::instance()->Item(startPlaylist)) {
        MatchManager::instance()->playlist = playlist;
        MatchManager::instance()->playlistBeforePlayer = true;
        target = "GameOpponent";
    }
    // The scene already shown is not asked for again.
    if (target != Scenes::activeSceneName())
        goToScene(target);
}

void GameManager::OpenUrl(const QString& url) {
    // A token must not reach the log, so such an address is logged only up to its question mark:
    // "page?token=x" becomes "page". The full address is still opened.
    const bool carriesToken = QUrlQuery(QUrl(url)).hasQueryItem("token");
    Log::Info("Opening URL: " + (carriesToken ? url.section('?', 0, 0) : url));
    OnUrlOpen.raise();
    Application::openUrl(url);
}

// Builds the store link at once but opens it after a short delay. The lambda holds its own copy of
// the address, as the arguments are gone by then. Since the link carries the token, OpenUrl() logs
// it without its query.
void GameManager::openLink(const QString& trackId, LinkType type, ProviderType provider) {
    const QString url =
        Utils::BuildUrl(Settings::storeLinkUrl(), {{"code", trackId},
                                                   {"type", QString::number(int(type))},
                                                   {"store", QString::number(int(provider))},
                                                   {"token", playersManager->Token()},
                                                   {"langue", LanguageManager::instance->GetLanguageCode().toLower()},
                                                   {"pays", CountryManager::instance()->GetCountryCode().toLower()}});
    const auto open = [this, url] { OpenUrl(url); };
    EngineExtensions::DelayAction(this, open, LinkDelay);
}

void GameManager::SendEmail() {
    playersManager->SendEmailToContact();
}

void GameManager::OpenErrorPopup(int code, bool noAction) {
    ErrorManager::Open(ErrorManager::ErrorType::Common, code, noAction);
}

void GameManager::OpenXPPopup() {
    OnXPPopupRequested.raise();
}

// Called for the connection's general errors, as set up in awake(). It differs from
// OpenErrorPopup() in the error type it passes on.
void GameManager::OnCriticalError(int code) {
    ErrorManager::Open(ErrorManager::ErrorType::Critical, code);
}
