#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "model/catalogue/movie_music_manager.h"
#include "net/connexions.h"
#include "support/journey_test.h"

#include <QQmlExpression>
#include <QThread>

namespace {

class MusicJourney : public JourneyTest {
protected:
    void tapAndWait(const QString& name, int index = 0) {
        driver->tap(name, index);
        driver->wait(1.2);
    }

    void awaitPartnerPage() {
        driver->until("webPage");
        driver->wait(0.2);
    }

    // The page lives in real time.
    void clickInPage(const QString& element, const QString& outcome) {
        QQuickItem* page = driver->item("webPage");
        QQmlExpression(qmlContext(page), page, QString("runJavaScript('%1.click()')").arg(element)).evaluate();
        driver->until([&] {
            QThread::msleep(30);
            return driver->shows(outcome);
        });
    }
};

} // namespace

TEST_F(MusicJourney, LinkingTheAccountFromTheLibraryLikesTheTrackOnReturn) {
    speakFrench();
    loginAsGuest();
    tapAndWait("GoToMusic");
    inspect("music_empty");
    tapAndWait("back");
    for (const char* track : {"3103", "1101"})
        GameManager::cnx->CnxJaime(track, true);
    driver->wait(0.5);
    tapAndWait("GoToMusic");
    inspect("music_favourites");
    tapAndWait("likeButton", 1);
    inspect("music_unliked");
    driver->wait(2);
    inspect("music_panel");

    driver->tap("OpenDeezerAuth");
    awaitPartnerPage();
    inspect("partner_page");
    clickInPage("cancel", "responseErrorPanel");
    inspect("partner_refused");
    tapAndWait("Open");
    awaitPartnerPage();
    driver->tap("back");
    driver->until("OpenDeezerAuth");
    driver->wait(1);
    EXPECT_FALSE(driver->shows("notification")) << "nothing is liked without a link";

    driver->tap("OpenDeezerAuth");
    awaitPartnerPage();
    clickInPage("link", "responseSuccessPanel");
    inspect("partner_linked");

    driver->tap("GoBack");
    driver->until([&] { return driver->showsText(translate("NotifsStreamAdd")); });
    EXPECT_EQ(driver->scene(), "Music");
    EXPECT_TRUE(MovieMusicManager::deezerAuthenticated());
}
