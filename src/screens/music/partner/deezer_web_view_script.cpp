/*
 * Loads the partner's sign-in page as soon as the component starts and keeps it hidden until
 * Open(). Both go through load(), which runs its action at once if a load has finished, or else
 * leaves it for onLoadComplete(). The page is hidden again by its own message or by the app being
 * paused, and hide() tells listeners which it was.
 */
#include "screens/music/partner/deezer_web_view_script.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/catalogue/movie_music_manager.h"
#include "promo/banners/strips.h"

namespace {

constexpr auto Tag = "WebView";

} // namespace

void DeezerWebViewScript::onEnable() {
    listen(webView->OnLoadComplete, &DeezerWebViewScript::onLoadComplete);
    listen(webView->OnReceivedMessage, &DeezerWebViewScript::onMessage);
}

void DeezerWebViewScript::start() {
    webView->messageScheme = Settings::parameters().urlScheme;
    webView->setUrl(MovieMusicManager::deezerAuthUrl());
    Log::Info(Tag, "URL: " + Settings::deezerAuthUrl());
    setInsets();
    // No follow-up: the page gets ready unseen, after its address and insets are set.
    load({});
}

void DeezerWebViewScript::setInsets() {
    const TemplateType strips = Settings::BannersSettings::templateType;
    const bool adOnTop = strips == TemplateType::AdOnTop || strips == TemplateType::BothOnTop;
    // With the promo strip on top the ad is at the bottom; templates not named here add no strip
    // height.
    const bool adOnBottom = strips == TemplateType::PromoOnTop;
    const auto inset = [](double percent, double side, bool besideAd = false) {
        return Utils::RoundToInt(percent / 100 * side + (besideAd ? adStripHeight() : 0));
    };
    // Each inset is read as a percentage and overwritten with a length: 10 percent of 800 gives
    // 80, plus the strip beside an ad. This must run once only, as a second pass would take the 80
    // for a percentage.
    webView->setTopInset(inset(webView->topInset(), webView->height(), adOnTop));
    webView->setLeftInset(inset(webView->leftInset(), webView->width()));
    webView->setBottomInset(inset(webView->bottomInset(), webView->height(), adOnBottom));
    webView->setRightInset(inset(webView->rightInset(), webView->width()));
}

void DeezerWebViewScript::Open() {
    load([this] {
        webView->setShown(true);
        Log::Info(Tag, "show");
        OnShow.raise();
    });
}

void DeezerWebViewScript::load(Action done) {
    if (_loaded && !_loading) {
        Log::Info(Tag, "WebView is already loaded.");
        if (done)
            done();
        return;
    }
    Log::Info(Tag, _loading ? "WebView is already loading..." : "Load WebView.");
    // The latest action replaces the one waiting: an Open() during the first load takes the place
    // of the empty one from start().
    _onLoadCallback = std::move(done);
    // The exchange marks the load as begun and tells whether one was already running, so the page
    // is not requested twice.
    if (!std::exchange(_loading, true))
        webView->load();
}

void DeezerWebViewScript::onLoadComplete(bool success, const QString& error) {
    _loaded = true;
    if (success) {
        Log::Info(Tag, "WebView loaded.");
        // Taken out of the field before it runs, so that a later load cannot repeat it.
        if (const Action done = std::exchange(_onLoadCallback, {}))
            done();
    } else {
        Log::Error(Tag, error);
    }
    _loading = false;
    OnLoad.raise();
}

void DeezerWebViewScript::onMessage(const WebViewMessage& message) {
    Log::Info(Tag, message.rawMessage);
    // The page has given its answer, so an action still waiting must not show it again.
    _onLoadCallback = {};
    // Any path other than "success" counts as an error.
    hide(message.path == "success" ? HideType::Success : HideType::Error);
}

void DeezerWebViewScript::onApplicationPause(bool paused) {
    // A pause while the page is hidden, for instance during the early load, raises no event.
    if (paused && webView->shown())
        hide(HideType::ApplicationPause);
}

void DeezerWebViewScript::hide(HideType type) {
    webView->setShown(false);
    OnHide.raise(type);
}
