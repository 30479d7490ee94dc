/*
 * Runs the start-up downloads as one coroutine, strictly one after the other, and then initialises
 * the services. The settings come first because the later steps read them: the file addresses, the
 * translation version and the module switches. A failed download does not stop the chain.
 */
#include "screens/match/login/start_up_chain.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/culture.h"
#include "core/l10n/language_manager.h"
#include "core/log/log.h"
#include "model/experience/experience_manager.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "net/facebook/ks_facebook.h"
#include "promo/ads/ad_manager.h"
#include "promo/carousel/banner_builder.h"
#include "promo/notices/interstitial_behaviour.h"
#include "promo/notices/interstitial_system.h"

namespace {

constexpr auto Tag = "Reseau";

// The settings file says it was received only when it was: a failed one leaves the compiled-in settings.
Routine download(QString name, QString url, std::optional<QString>& text, bool reportsFailure = true) {
    Log::Info(Tag, "Fichier {0} : téléchargement", name);
    // The callback writes to locals of this coroutine by reference. Its guard is tied to this
    // lifetime, so an answer that comes after the coroutine has gone does not touch them.
    const Lifetime waiting;
    bool ended = false;
    GameManager::cnx->LoadFile(url, Owner(waiting).guard([&](const std::optional<QString>& received) {
        text = received;
        ended = true;
    }));
    // Waits on the flag rather than on the text, since a failed download ends with no text.
    while (!ended)
        co_await nextFrame();
    if (text || reportsFailure)
        Log::Info(Tag, "Fichier {0} : récupéré", name);
}

void initServices() {
    Culture::Init();
    AdManager::instance()->Init();
    GameManager::facebook->init();
    BannerBuilder::SetList();
    ExperienceManager::instance()->Init();
    if (Settings::Interstitials::enableModule)
        InterstitialSystem::Init();
    else if (const auto* panel = InterstitialBehaviour::find())
        destroy(panel->object());
    PlaylistManager::instance()->Init();
    if (Settings::Messagerie::enableModule)
        MessManager::Create();
}

Routine chain() {
    // One variable serves all downloads. Each answer overwrites it, so a failure leaves it empty
    // instead of holding the previous file.
    std::optional<QString> text;
    co_await download("Settings", Settings::settingsFileUrl(), text, false);
    if (text)
        GameManager::cnx->SuiteInitSettings(text);

    co_await download("Localization", Settings::paysLangueFileUrl(), text);
    GameManager::playersManager->SuiteInitPaysLangue(text.value_or(QString()), [] {});

    // Compared number by number, so 2.10 is newer than 2.9, which a comparison of strings would
    // get wrong. When the versions are equal, no file is fetched.
    if (QVersionNumber::fromString(Settings::VERSION()) > Settings::Translation::translationVersion) {
        co_await download("Translation", Settings::translationFileUrl(), text);
        LanguageManager::instance->Init(text.value_or(QString()));
    }
    initServices();
}

} // namespace

void runStartUpChain(const Owner& owner) {
    Routines::start(owner, chain());
}
