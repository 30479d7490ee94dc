/*
 * Ties the connection to the life of the application: start, pause, resume and reload of the
 * settings. On resume, the time since datePause decides between doing nothing, refreshing the
 * lobby and a full Reinit. Reinit downloads the settings, SuiteInitSettings installs them, and
 * ReinitSuiteSuite goes on to the lobby or to a new login. The Load methods only pass their work
 * to NetworkManager.
 */
#include "net/connexions.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/config/settings_manager.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/ui/loader/loader_manager.h"
#include "core/util/utils.h"
#include "net/push/notifications.h"
#include "platform/time/clock.h"

void Connexions::onEnable() {
    listen(Notifications::OnRegistrationIdReceived, &Connexions::onNotificationRegistrationIdReceived);
}

void Connexions::start() {
    Notifications::Init();
    // The default of -1 means that nothing is stored; the token is then not requested at start.
    if (DataStorage::GetInt("notif", -1) >= 0)
        Notifications::RequestToken(false);
    // Gives the pause length a valid starting point even before the first pause.
    datePause = Clock::now();
}

void Connexions::onApplicationPause(bool paused) {
    if (paused) {
        datePause = Clock::now();
        return;
    }
    if (cnxOk && Scenes::activeSceneName() == "Lobby")
        refreshAfterPause();
    if (!Settings::Advertising::resetInterstitiel)
        return;
    try {
        OnAdResetNeeded.raise();
    } catch (const std::exception& failure) {
        // The game resumes just as well without its ads.
        Log::Exception("Reseau", failure);
    }
}

void Connexions::refreshAfterPause() {
    const double seconds = double(datePause.msecsTo(Clock::now())) / 1000;
    // The longer limit is tested first, since a pause that exceeds it normally exceeds the shorter
    // one as well.
    if (seconds > Settings::DureeLonguePauseMax) {
        LoaderManager::Play();
        Reinit();
    } else if (seconds > Settings::DureePauseMax) {
        LoaderManager::Play();
        CnxLobby();
    }
}

void Connexions::Reinit() {
    OnAdResetNeeded.raise();
    OnAdServiceStopNeeded.raise();
    NetworkManager::DownloadText(Settings::settingsFileUrl(), callback([this](const std::optional<QString>& text) {
                                     SuiteInitSettings(text, [this] { ReinitSuiteSuite(); });
                                 }));
}

// Missing or empty text is passed over and a std::exception is only logged; in these cases too the
// event is raised and the callback runs, so the reload still reaches the lobby or the login.
void Connexions::SuiteInitSettings(const std::optional<QString>& jsonReponse, const Action& callback) {
    Log::Info("Reseau", "installation des paramètres dans Settings...");
    if (jsonReponse && !jsonReponse->isEmpty()) {
        try {
            SettingsManager::ReplaceSettings(*jsonReponse);
            Log::Info("Streaming provider: " + Utils::EnumName(Settings::Audio::Streaming::provider));
            Log::Info("Reseau", "installation Settings terminée.");
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
    }
    OnSettingsLoaded.raise();
    if (callback)
        callback();
}

void Connexions::ReinitSuiteSuite() {
    if (!Settings::doCnxApresPause) {
        CnxLobby();
        return;
    }
    // Must be set before the login leaves, because the handler below reads it when the login ends.
    connexionAutomatique = true;
    // The lobby waits under the loader, also for a login that is refused or completed by a follow-up request.
    OnCnxConnexion.once(this, [this](int code) {
        // Reading the flag also clears it. If it was cleared in the meantime, no lobby event is
        // raised from here.
        if (std::exchange(connexionAutomatique, false))
            OnCnxLobby.raise(code);
    });
    Log::Info("ReinitSuiteSuite");
    // Empty credentials make CnxConnexion look up the stored ones, and an empty invite makes
    // sendLoginRequest ask the player record.
    CnxConnexion({}, {}, {}, "identif");
}

void Connexions::LoadFile(const QString& url, NetworkManager::TextCallback done, NetworkManager::ErrorCallback fail) {
    NetworkManager::DownloadText(url, std::move(done), std::move(fail));
}

void Connexions::LoadFileURL(const QString& url, NetworkManager::TextCallback doneAction) {
    NetworkManager::DownloadText(url, std::move(doneAction));
}

void Connexions::LoadPictureURL(const QString& url, NetworkManager::ImageCallback callback) {
    NetworkManager::DownloadImage(url, std::move(callback));
}

void Connexions::LoadAudioURL(const QString& url, std::function<void(const AudioClip&)> callback) {
    // The wrapper drops the second argument of the download callback, which these callers do not
    // receive.
    NetworkManager::DownloadAudio(url,
                                  [callback = std::move(callback)](const AudioClip& clip, int) { callback(clip); });
}
