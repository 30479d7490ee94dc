/*
 * Joins modules that don't call each other directly: connectFloors adds handlers to events and
 * fills function hooks, so that model, net and core code can reach screens and promotion code
 * without including it. Handlers are added under the app's Owner rather than a scene's. It has to
 * run before those events are raised, as an earlier one would find no handler from here.
 */
#include "launcher/wiring.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "launcher/game_actions.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/experience/experience_manager.h"
#include "model/match/fiche_film.h"
#include "model/match/match_manager.h"
#include "net/connexions.h"
#include "promo/ads/ad_manager.h"
#include "promo/carousel/action_manager.h"
#include "promo/carousel/banner_builder.h"
#include "promo/carousel/promo_storage.h"
#include "promo/notices/interstitial_system.h"
#include "promo/notices/server_interstitial_builder.h"
#include "screens/match/experience/experience_popup_manager.h"
#include "screens/match/results/game_results_script.h"
#include "screens/music/library/music_script.h"
#include "screens/social/chat/messenger_chat_script.h"

namespace {

void connectPromotion() {
    const Owner app = Owner::app();
    GameManager::OnAdBannerNeeded.add(app, [] {
        // The static flag is read first, so that a banner request arriving before the ads are
        // initialized doesn't touch the instance.
        if (AdManager::initialized)
            AdManager::instance()->HandleAdBanner();
    });
    Connexions::OnAdResetNeeded.add(app, [] { AdManager::instance()->Reset(); });
    Connexions::OnAdServiceStopNeeded.add(app, [] { AdManager::instance()->StopUntilSettingsLoaded(); });

    // The two sides call each other: ActionManager reaches gameAction through this hook, and
    // gameAction uses ActionManager::OpenAddress for records that lead to an address.
    ActionManager::gameAction = gameAction;
    OnPromoListReceived.add(app, BannerBuilder::SetList);
    Connexions::takePromoCounters = [](Connexions::PromoCounter kind) {
        // Translates the network layer's own enum into the storage's, so neither needs to know the
        // other. Whatever isn't Seen counts as Clicked.
        const bool seen = kind == Connexions::PromoCounter::Seen;
        return PromoStorage::GetAndDelete(seen ? StorageType::Seen : StorageType::Clicked);
    };
    Connexions::OnServerNotice.add(
        app, [](const Json& record) { InterstitialSystem::Add(ServerInterstitialBuilder::Create(record)); });
}

void connectExperienceLegend() {
    ExperienceManager::OnSymbolsLoaded.add(Owner::app(), [] { ExperiencePopupManager::instance()->SetSymbols(); });
    GameManager::OnXPPopupRequested.add(Owner::app(), [] { ExperiencePopupManager::instance()->Open(); });
}

void connectMatchResults() {
    FicheFilm::posterKeptAcrossSignIn = [] {
        // An empty Sprite stands for no kept poster. The handler in connectTrackPanels clears
        // fromDeezer, after which this hook gives the empty one.
        return GameResultsScript::fromDeezer ? GameResultsScript::posterBeforeDeezer : Sprite();
    };
}

// What a track panel keeps for its return would open, and like, some other track once the player has gone elsewhere.
void connectTrackPanels() {
    Scenes::OnSceneLoaded.add(Owner::app(), [](const QString& scene) {
        // These scenes keep the state because the player may pass through them and come back:
        // OpenDeezerAuth loads MusicPartner, for one. Loading any other, say Lobby, resets
        // forceLike and both fromDeezer flags.
        if (scene == "Music" || scene == "GameQuizResults" || scene == "MusicPartner")
            return;
        MovieMusicManager::forceLike = LikeType::None;
        MusicScript::fromDeezer = GameResultsScript::fromDeezer = false;
    });
}

} // namespace

void connectFloors() {
    connectPromotion();
    connectMatchResults();
    connectTrackPanels();
    MatchManager::OnChatPartnerChosen.add(Owner::app(),
                                          [](const PlayerPtr& partner) { MessengerChatScript::opponent = partner; });
    connectExperienceLegend();
}
