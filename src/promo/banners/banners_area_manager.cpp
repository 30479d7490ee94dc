/*
 * Picks which of the scene's three areas hold the ad and the promo strip, then answers requests to
 * show them. AdManager and BannerManager raise a request, the chosen area is shown or hidden, and
 * the result goes back through the matching event. The choice is made on waking and again whenever
 * settings arrive.
 */
#include "promo/banners/banners_area_manager.h"

#include "core/app/scenes.h"
#include "net/connexions.h"
#include "promo/ads/ad_manager.h"
#include "promo/banners/strips.h"
#include "promo/carousel/banner_manager.h"

namespace {

// A null area means the strip has no place here. The answer is still raised, as false, so that the
// asker hides what it has.
void answer(QQuickItem* area, bool show, const Event<bool>& onDisplayed) {
    const bool display = show && area && onDisplayed.hasListeners();
    if (area)
        area->setVisible(display);
    onDisplayed.raise(display);
}

} // namespace

// The ad's area comes first and the promo's second. An unknown template gives two nulls, hence no
// strips.
std::pair<QQuickItem*, QQuickItem*> BannersAreaManager::areasOfTemplate() const {
    switch (Settings::BannersSettings::templateType) {
    case TemplateType::AdOnTop:
        return {topAdArea, bottomArea};
    case TemplateType::PromoOnTop:
        return {bottomArea, topPromoArea};
    case TemplateType::BothOnTop:
        return {topAdArea, topPromoArea};
    default:
        return {};
    }
}

void BannersAreaManager::chooseAreas() {
    const SceneRule rule = Settings::BannersSettings::sceneRules.value(Scenes::activeSceneName(), SceneRule::bothRule);
    const auto [adArea, promoArea] = areasOfTemplate();
    _adArea = rule.allowAd ? adArea : nullptr;
    _promoArea = rule.allowPromo ? promoArea : nullptr;

    if (_adArea)
        _adArea->setHeight(adStripHeight());
    // The carousel learns whether an ad strip really exists: under BothOnTop with ads barred by
    // the rule, it moves up to the top edge.
    if (auto* carousel = BannerManager::find(); carousel && _promoArea) {
        carousel->reduceMask->setVisible(Settings::BannersSettings::reducePromo);
        carousel->placeArea(_adArea != nullptr);
    }
    for (QQuickItem* area : {topAdArea, topPromoArea, bottomArea})
        area->setVisible(false);
}

void BannersAreaManager::onEnable() {
    // The banner is loaded anew with the settings, and docks where the new template says: the areas must follow.
    listen(Connexions::OnSettingsLoaded, [this] {
        // Must precede Show(), whose request is answered with the area chosen here.
        chooseAreas();
        BannerManager::instance()->Show();
    });
    listen(AdManager::OnRequestShow, [this](bool show) { answer(_adArea, show, OnAdAreaDisplayed); });
    listen(BannerManager::OnRequestShow, [this](bool show) { answer(_promoArea, show, OnPromoAreaDisplayed); });
}
