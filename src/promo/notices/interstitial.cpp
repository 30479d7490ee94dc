/*
 * Gathers the parts of one notice; the Add… calls return the notice itself, so they can be
 * chained. A picture may come late: an address is downloaded while the notice may already be on
 * screen. So each new picture is stored and also raised through OnImageChanged, which the panel
 * listens to.
 */
#include "promo/notices/interstitial.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "core/util/text_extensions.h"
#include "net/connexions.h"
#include "promo/notices/interstitial_behaviour.h"

namespace {

constexpr auto Tag = "Interstitials";

} // namespace

Interstitial::Interstitial(QString noticeTitle, QString noticeMessage)
    : title(std::move(noticeTitle)), message(std::move(noticeMessage)) {}

Interstitial& Interstitial::AddSubtext(const QString& text) {
    subtext = text;
    return *this;
}

Interstitial& Interstitial::AddCloseDelay(int seconds) {
    closeDelay = seconds;
    return *this;
}

Interstitial& Interstitial::AddImage(const QString& code) {
    if (TextExtensions::IsValidUrl(code)) {
        const auto receive = [this, code](const Sprite& picture) {
            if (picture)
                AddImage(picture);
            else
                Log::Error(Tag, "Cannot set image because texture is null: " + code);
        };
        // The callback holds a bare `this`, so the guard ties it to the notice's lifetime. Until
        // the download ends, the notice keeps the image it has.
        GameManager::cnx->LoadPictureURL(code, Owner(this).guard(receive));
    } else if (const auto* panel = InterstitialBehaviour::find(); panel && !code.isEmpty()) {
        // What is no address is looked up at once. An empty code, or no panel to ask, leaves the
        // image unchanged without a log entry.
        if (const Sprite picture = panel->imageOf(code))
            AddImage(picture);
        else
            Log::Error(Tag, "Cannot set image because `" + code + "` is not defined.");
    }
    return *this;
}

Interstitial& Interstitial::AddImage(const Sprite& picture) {
    image = picture;
    OnImageChanged.raise(picture);
    return *this;
}

Interstitial& Interstitial::AddGain(quint16 value, const QString& caption) {
    interstitialGain = {value, caption};
    return *this;
}

Interstitial& Interstitial::AddButton(const QString& text, const Action& action) {
    interstitialButton = {text, action};
    return *this;
}
