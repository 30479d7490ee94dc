/*
 * Checks where the advertising strip and the carousel sit in the lobby, and how often a full page
 * ad follows a match. The strips depend on a template sent by the server and a rule held per
 * scene, so each case changes both and then forces a reload. The page ads depend on a match count
 * and on an ad having had time to load.
 */
#include "support/journey_test.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "promo/ads/ad_manager.h"

namespace {

class Strips : public JourneyTest {
protected:
    // The top edge of a strip, or -1 when it is not shown.
    int topOf(const QString& name) { return driver->shows(name) ? qRound(canvasRect(driver->item(name)).top()) : -1; }

    // Returns the number of the call that brought up the page, counted from 1, or 0 when none of
    // them did.
    int finishMatchesUntilAd(int most) {
        for (int matches = 1; matches <= most; ++matches) {
            AdManager::instance()->ShowAd();
            if (driver->shows("adPage"))
                return matches;
        }
        return 0;
    }
};

} // namespace

TEST_F(Strips, FollowTheTemplateAndTheScenesRuleAndCoverNoControl) {
    start();
    driver->until("GuestLogin");
    driver->wait(1);
    EXPECT_EQ(topOf("adBanner"), -1) << "the login screen has no areas";
    loginAsGuest();

    // The suspension of 61 seconds below must exceed this limit to count as a long pause.
    Settings::DureeLonguePauseMax = 60;

    using enum TemplateType;
    // Expected top edges, with -1 for a hidden strip. With both on top the promo sits at 95, below
    // the ad, and moves up to 0 when the rule leaves the ad out.
    const struct {
        TemplateType layout;
        SceneRule rule;
        int ad;
        int promo;
    } cases[] = {
        {AdOnTop, SceneRule::bothRule, 0, 865},  {AdOnTop, SceneRule::noPromoRule, 0, -1},
        {AdOnTop, SceneRule::noneRule, -1, -1},  {PromoOnTop, SceneRule::bothRule, 865, 0},
        {BothOnTop, SceneRule::bothRule, 0, 95}, {BothOnTop, SceneRule::noAdRule, -1, 0},
        {None, SceneRule::bothRule, -1, -1},
    };
    for (int number = 0; const auto& [layout, rule, ad, promo] : cases) {
        SCOPED_TRACE(++number);
        // A long pause makes the game read its settings again, and load a new banner.
        server.changeSettings({{"BannersSettings", {{"template", int(layout)}}}});
        Settings::BannersSettings::sceneRules["Lobby"] = rule;
        driver->suspend(61);
        driver->wait(1.5);
        EXPECT_EQ(topOf("adBanner"), ad);
        EXPECT_EQ(topOf("carousel"), promo);
        inspect("strips_" + QString::number(number));
    }
}

TEST_F(Strips, AnInterstitialComesEveryFourthMatchAndAMissedOneStaysDue) {
    loginAsGuest();
    EXPECT_EQ(finishMatchesUntilAd(9), 4);
    inspect("ad_page");
    driver->tap("closeAd");

    EXPECT_EQ(finishMatchesUntilAd(4), 0) << "the next one has had no time to load";
    driver->wait(1);
    // The ad that came due on the fourth match above was not dropped: once loaded, it appears
    // after the very next match.
    EXPECT_EQ(finishMatchesUntilAd(9), 1);
    driver->tap("closeAd");

    driver->wait(1);
    // A rate of 0 turns these ads off, although one has had time to load.
    Settings::Advertising::interstitialRate = 0;
    EXPECT_EQ(finishMatchesUntilAd(9), 0);
}
