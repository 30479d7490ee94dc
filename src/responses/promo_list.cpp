/*
 * Turns the server's promo list into BannerInfo records, drops the entries that cannot be shown
 * and raises the rest as one list.
 */
#include "responses/promo_list.h"

#include "core/config/settings.h"
#include "core/l10n/culture.h"
#include "responses/fields.h"

#include <QUrl>

namespace {

// The upper bound that isUsable accepts for actionType.
constexpr int actionTypeCount = 3;

// The plus signs must go before the percent decoding, or an encoded plus would become a space too:
// "a%2Bb+c" gives "a+b c".
QString unescapeUrl(QString text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

BannerInfo readPromo(const Fields& entry) {
    return {.id = entry.requiredText("id"),
            .bannerType = entry.requiredText("type_banniere") == "interne" ? BannerType::Internal : BannerType::Remote,
            .url = unescapeUrl(entry.requiredText("url_image")),
            .actionType = entry.requiredText("type_action").toInt(),
            .actionString = unescapeUrl(entry.requiredText("action_clic")),
            .displayedDuration =
                Culture::parseReal(entry.textOrEmpty("tps_aff")).value_or(Settings::topBarScrollingTime)};
}

// An action type that is not a number was read as 0 by toInt, so the lower bound rejects it as
// well.
bool isUsable(const BannerInfo& promo) {
    return promo.actionString != "-1" && !promo.url.isEmpty() && promo.url != "-1" && promo.actionType > 0 &&
           promo.actionType <= actionTypeCount;
}

} // namespace

void retourDemandePromos(const Json& payload) {
    // A payload without the list raises nothing, so listeners keep what they have.
    const auto entries = Fields(payload).list("tab_promos");
    if (!entries)
        return;
    QList<BannerInfo> promos;
    forEachEntry(*entries, [&](const Fields& entry) {
        if (const BannerInfo promo = readPromo(entry); isUsable(promo))
            promos << promo;
    });
    OnPromoListReceived.raise(promos);
}
