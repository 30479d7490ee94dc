/*
 * Picks the milestone that the next experience gain will cross and turns its configuration entry
 * into a notice. chooseMilestone() takes the first entry that qualifies and saves how often it has
 * been chosen; buildNotice() then translates its texts and adds image and gold. Missing
 * configuration, no match, or an empty title or message gives null.
 */
#include "screens/match/quiz/milestones.h"

#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/match/match_manager.h"
#include "promo/notices/interstitial.h"
#include "promo/notices/interstitial_system.h"

namespace {

constexpr auto CountsKey = "ExperienceInterstitialCount";

QString textIn(const Json& object, const std::string& key) {
    const Json* value = member(object, key);
    return value ? textOf(*value) : QString();
}

std::optional<int> numberIn(const Json& object, const std::string& key) {
    const Json* value = member(object, key);
    return value ? intOf(*value) : std::nullopt;
}

QString wordingIn(const Json& object, const std::string& key) {
    return member(object, key) ? translate(textIn(object, key)) : QString();
}

// The result points into `milestones`, which belongs to the configuration, so it must be used
// before that configuration is replaced.
const Json* chooseMilestone(const Json& milestones, int xp, const QString& forced) {
    // Counts that are absent, unreadable or not an object start again from an empty object, as if
    // no milestone had been shown.
    Json counts = parseJson(DataStorage::GetString(CountsKey, {}, true)).value_or(Json());
    if (!counts.is_object())
        counts = Json::object();

    for (const Json& milestone : milestones) {
        if (!member(milestone, "name") || !member(milestone, "xp"))
            continue;
        const QString name = textIn(milestone, "name");
        // A forced milestone skips both threshold and count and is not counted, but a crossed one
        // earlier in the list is still taken first.
        if (!Settings::prod() && !forced.isEmpty() && name == forced)
            return &milestone;

        const int count = numberIn(counts, name.toStdString()).value_or(0);
        const auto threshold = numberIn(milestone, "xp");
        // With a gain of 10, a threshold of 100 is crossed from 95, as 95 < 100 <= 105, but not
        // again from 100. The sum is 64-bit so that it cannot overflow.
        const bool crossed = threshold && xp < *threshold && *threshold <= qint64(xp) + Settings::Star::gain;
        if (crossed && count < Settings::Interstitials::gameDisplayTimes) {
            counts[name.toStdString()] = count + 1;
            DataStorage::SetString(CountsKey, writeJson(counts), true);
            return &milestone;
        }
    }
    return nullptr;
}

void addGain(Interstitial& notice, const Json& gain) {
    bool valid = false;
    // Accepts 0 to 65535. A negative, larger or non-numeric value drops the gain, and the notice
    // appears without it.
    const quint16 value = textIn(gain, "value").toUShort(&valid);
    const QString caption = wordingIn(gain, "message");
    if (!valid || caption.isEmpty())
        return;
    notice.AddGain(value, caption);
    MatchManager::instance()->interstitialGains += value;
}

std::shared_ptr<Interstitial> buildNotice(const Json& milestone, int closeDelay) {
    const QString title = wordingIn(milestone, "title");
    const QString message = wordingIn(milestone, "message");
    if (title.isEmpty() || message.isEmpty())
        return nullptr;

    auto notice = std::make_shared<Interstitial>(title, message);
    // -1 stands for a configuration without a delay; 0 is a real delay and is passed on.
    if (closeDelay >= 0)
        notice->AddCloseDelay(closeDelay);
    if (const Sprite image = Sprite::packaged("Sprites/Interstitials/" + textIn(milestone, "image")))
        notice->AddImage(image);
    if (const Json* gain = member(milestone, "gain"))
        addGain(*notice, *gain);
    return notice;
}

} // namespace

std::shared_ptr<Interstitial> checkForInterstitial(int xp, const QString& forced) {
    const auto& config = InterstitialSystem::jsonConfig;
    if (!config) {
        Log::Warn("Interstitials", "Cannot load Interstitials configuration.");
        return nullptr;
    }
    const Json* milestones = member(*config, "interstitials");
    const Json* chosen = milestones ? chooseMilestone(*milestones, xp, forced) : nullptr;
    return chosen ? buildNotice(*chosen, numberIn(*config, "closeDelay").value_or(-1)) : nullptr;
}
