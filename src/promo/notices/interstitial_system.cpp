/*
 * Shows notices one at a time. Add() fills the queue, and half a second after the lobby has loaded
 * Show() takes the first one and hands it to the panel. _showing stays set until the panel raises
 * OnClose; a Show() in between only logs a warning and leaves the queue as it is.
 */
#include "promo/notices/interstitial_system.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/log/log.h"
#include "net/connexions.h"
#include "platform/data/resources.h"
#include "promo/notices/interstitial_behaviour.h"

namespace {

constexpr auto Tag = "Interstitials";
constexpr auto DelayedShow = "show";
constexpr float DelayInLobby = 0.5F;

void warnAlreadyShowing() {
    Log::Warn(Tag, "An interstitial is already displayed.");
}

} // namespace

void InterstitialSystem::Init() {
    InterstitialBehaviour* panel = InterstitialBehaviour::find();
    if (!panel)
        return Log::Error(Tag, "Cannot instantiate interstitials : InterstitialBehaviour.instance is null.");
    // Set only once a panel was found, so a call that failed can be repeated. A later call must
    // not add the handlers a second time.
    if (std::exchange(initialized, true))
        return;

    if (auto config = parseJson(Resources::text("Configuration/Interstitials").value_or(QString()));
        config && config->is_object())
        jsonConfig = std::move(config);
    panel->OnClose.add(panel, [] { _showing = false; });
    Scenes::OnSceneLoaded.add(panel, [panel](const QString& scene) {
        if (scene == "Lobby")
            panel->invoke(DelayedShow, DelayInLobby, [] { Show(); });
    });
}

void InterstitialSystem::Add(const InterstitialPtr& notice) {
    if (!initialized || !notice)
        return;
    Log::Info(Tag, "Add " + notice->title);
    _interstitials.append(notice);
}

void InterstitialSystem::Show() {
    if (!initialized)
        return;
    // This call takes the place of one still pending from the lobby.
    InterstitialBehaviour::instance()->cancelInvoke(DelayedShow);
    if (_interstitials.isEmpty())
        return;
    if (_showing)
        return warnAlreadyShowing();
    Log::Info(Tag, "Display and remove " + _interstitials.first()->title);
    Show(_interstitials.takeFirst());
}

void InterstitialSystem::Show(const InterstitialPtr& notice) {
    if (!initialized)
        return;
    if (_showing)
        return warnAlreadyShowing();
    // Null must not set the flag: the panel refuses it, so no OnClose would follow to clear it.
    _showing = notice != nullptr;
    InterstitialBehaviour::instance()->Open(notice);
    if (notice && notice->interstitialGain && notice->interstitialGain->value > 0)
        GameManager::cnx->CnxGolds(notice->interstitialGain->value, 0, "interstitial_gain");
}
