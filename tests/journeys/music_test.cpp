/*
 * Takes a player through the music screens: a track gets liked from the library or from the
 * results of a match, and a streaming account gets linked on a partner's web page. The fixture
 * supplies the common way in, a guest who plays one match and opens a track's sheet, and the waits
 * between steps. Most waiting is done on the driver, but the partner page needs real time to pass,
 * so it has its own helpers. Linking starts from a wish to like something, so the tests check that
 * the like is carried out on the way back from the page.
 */
#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "model/catalogue/movie_music_manager.h"
#include "net/connexions.h"
#include "support/journey_test.h"
#include "support/match_steps.h"

#include "platform/time/clock.h"

#include <QGuiApplication>
#include <QQmlExpression>
#include <QStyleHints>
#include <QThread>

namespace {

class MusicJourney : public JourneyTest {
protected:
    // Qt gives the interval in milliseconds and the driver waits in seconds, so 800 becomes 0.8.
    static double doubleClickInterval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0; }

    // Several items may share a name, and the index, counted from 0, picks one of them.
    void tapAndWait(const QString& name, int index = 0) {
        driver->tap(name, index);
        driver->wait(1.2);
    }

    // Plays the challenge that awaits a newcomer, then opens the third track of its results.
    void openASheetOfTheResults() {
        loginAsGuest();
        driver->tap("gamePanel");
        playTurn(*driver);
        // Index 2 is the third row.
        tapAndWait("mainButton", 2);
    }

    // The sheet lies over the rows, which have titles too.
    QString sheetTitle() { return driver->text("musicTitle", driver->count("musicTitle") - 1); }

    // The short wait lets the page settle before it is photographed or clicked.
    void awaitPartnerPage() {
        driver->until("webPage");
        driver->wait(0.2);
    }

    // The page lives in real time.
    void clickInPage(const QString& element, const QString& outcome) {
        QQuickItem* page = driver->item("webPage");
        // The expression is evaluated with the page item as its scope, so runJavaScript is the
        // page's own method. With "cancel" the script is cancel.click(), which relies on the
        // browser making an element with an id reachable as a global of that name.
        QQmlExpression(qmlContext(page), page, QString("runJavaScript('%1.click()')").arg(element)).evaluate();
        driver->until([&] {
            // Sleeping 30 ms at each check gives the page real time to handle the click and show
            // the outcome.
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
    // The count of my turns stands on the way back to them, not beside a title that names the favorites.
    const QQuickItem* badge = driver->item("matchBadge");
    const QQuickItem* back = driver->item("back");
    ASSERT_TRUE(badge && back && badge->isVisible());
    // Both items are brought into scene coordinates, since each one measures in its own. The
    // centre is enough: the badge may stick out over the edge of the button.
    const QPointF centre = badge->mapToScene(QPointF(badge->width(), badge->height()) / 2);
    EXPECT_TRUE(back->mapRectToScene(back->boundingRect()).contains(centre));
    tapAndWait("back");
    // These likes go straight through the connection, without a screen, so that the library has
    // two favorites when it is opened again.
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
    // The page must be gone after the pause and then come up again without another tap.
    driver->suspend(1);
    EXPECT_FALSE(driver->shows("webPage")) << "a pause starts the sign-in over";
    awaitPartnerPage();
    driver->tap("back");
    driver->until("OpenDeezerAuth");
    // A notice that is wrongly raised needs time to appear; checking at once would pass too
    // easily.
    driver->wait(1);
    EXPECT_FALSE(driver->shows("notification")) << "nothing is liked without a link";

    driver->tap("OpenDeezerAuth");
    awaitPartnerPage();
    clickInPage("link", "responseSuccessPanel");
    inspect("partner_linked");

    driver->tap("GoBack");
    // Nobody taps a like here: the notice comes from the one that waited for the link.
    driver->until([&] { return driver->showsText(translate("NotifsStreamAdd")); });
    EXPECT_EQ(driver->scene(), "Music");
    EXPECT_TRUE(MovieMusicManager::deezerAuthenticated());
}

TEST_F(MusicJourney, ATrackLikedInTheResultsIsFoundInTheLibrary) {
    openASheetOfTheResults();
    // The title is read while the sheet is open, as it is compared later with the row in the
    // library.
    const QString title = sheetTitle();
    tapAndWait("Like");
    driver->wait(2);
    inspect("results_sheet_liked");
    tapAndWait("Close");
    leaveResults(*driver);

    tapAndWait("GoToMusic");
    // The library opens on the favorites, so its single row must be the track just liked. The
    // other tab then lists the five tracks of the match, with one mark among them.
    ASSERT_EQ(driver->count("mainButton"), 1);
    EXPECT_EQ(driver->text("musicTitle"), title);
    tapAndWait("GoToLastTracksTab");
    EXPECT_EQ(driver->count("mainButton"), 5);
    EXPECT_EQ(driver->count("likeMark"), 1);
    inspect("music_last");

    tapAndWait("mainButton", 1);
    tapAndWait("PlayMusic");
    driver->wait(3);
    EXPECT_TRUE(driver->shows("pauseState"));
    inspect("music_playing");
    tapAndWait("link");
    // The address goes on with a code that varies, so the check stops at its fixed beginning.
    EXPECT_TRUE(driver->opened().last().startsWith(server.url() + "/consulte_lien.php?code="));
    inspect("music_links");
}

// The notice only informs: the tap meant for the sheet beneath it reaches the sheet, and takes the notice away.
TEST_F(MusicJourney, TheNoticeOfALikeLetsTapsThrough) {
    openASheetOfTheResults();
    driver->tap("Like");
    driver->until([this] { return driver->showsText(translate("NotifsFavoritesTracksAdd")); });
    // A tap that came sooner could count as the second half of a double tap and stop on the
    // notice.
    driver->wait(doubleClickInterval());
    driver->tap("Close");
    driver->step();
    EXPECT_FALSE(driver->shows("notifications"));
    driver->wait(0.5);
    EXPECT_FALSE(driver->shows("Like")) << "the sheet is still open";
}

// A double tap on the heart likes the track once: its second tap stops on the notice that the first one brought, even
// where the platform's double-click interval outlasts the server's answer, so that the notice already informs.
TEST_F(MusicJourney, ADoubleTapOnAHeartLikesOnce) {
    // The second tap has to fall after the server's answer yet inside the interval. With 800 ms
    // there is room for both, whatever the platform's own value.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(800);
    openASheetOfTheResults();
    // The first round likes the track and the second takes the like back. If the second tap of a
    // round got through, the label would be back at its old text.
    for (const QString notice : {"NotifsFavoritesTracksAdd", "NotifsFavoritesTracksRemove"}) {
        const QString before = driver->text("Like");
        const double tapped = Clock::time();
        driver->tap("Like");
        driver->until([&] { return driver->showsText(translate(notice)); });
        ASSERT_LT(Clock::time() - tapped, 0.7) << "the answer came too late to show anything";
        // If the notice shows after 0.2 s, this waits 0.55 s more, so the second tap falls 0.75 s
        // after the first, within the 0.8 s interval. The limit of 0.7 s above keeps the wait
        // positive.
        driver->wait(0.75 - (Clock::time() - tapped));
        driver->tap("Like");
        driver->wait(3);
        EXPECT_NE(driver->text("Like"), before) << "after the notice " << notice.toStdString();
        // The notice must have gone before the next round, or it would stop that round's first
        // tap.
        ASSERT_FALSE(driver->shows("notification"));
    }
    driver->tap("Like");
    driver->until([&] { return driver->showsText(translate("NotifsFavoritesTracksAdd")); });
    driver->wait(doubleClickInterval());
    driver->tap("Close");
    driver->wait(0.5);
    EXPECT_FALSE(driver->shows("Like")) << "a tap after the interval reaches the sheet";
}

// The same link as from the library, but the way back must lead to the results with the same sheet
// still open.
TEST_F(MusicJourney, LinkingTheAccountFromTheResultsLikesTheTrackOnReturn) {
    openASheetOfTheResults();
    const QString title = sheetTitle();
    driver->tap("OpenDeezerAuth");
    awaitPartnerPage();
    clickInPage("link", "responseSuccessPanel");
    inspect("partner_linked");
    driver->tap("GoBack");
    driver->until([&] { return driver->showsText(translate("NotifsStreamAdd")); });
    EXPECT_EQ(driver->scene(), "GameQuizResults");
    EXPECT_EQ(sheetTitle(), title);
    driver->wait(0.5);
    inspect("results_synced");
}
