/*
 * Follows a guest through the editorial pages, from the lobby to the summary and on to each page
 * and back. go() taps a button, waits for the scene and gives it a second to settle; openSummary()
 * logs in first. Tests replace the files the server hands out with overlay() to see what happens
 * when a language is missing.
 */
#include "model/editorial/edito_handler.h"
#include "support/journey_test.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "drive/scene_probe.h"

#include <gmock/gmock.h>

namespace {

class Editorial : public JourneyTest {
protected:
    // Set in the constructor so that it is in place before a test starts the game.
    Editorial() { options.editorial = true; }

    // The index chooses among buttons of the same name, counted in tree order over those shown.
    void go(const QString& button, const QString& scene, int index = 0) {
        driver->tap(button, index);
        driver->until(scene);
        driver->wait(1);
    }

    void openSummary() {
        loginAsGuest();
        go("editoButton", "EditoSummary");
    }
};

} // namespace

TEST_F(Editorial, EveryPageIsReachedFromTheSummary) {
    speakFrench();
    openSummary();
    EXPECT_EQ(driver->count("readButton"), 4);
    EXPECT_EQ(driver->count("separator"), 2);
    EXPECT_EQ(driver->count("rankNumber"), 3);
    EXPECT_TRUE(driver->text("article").endsWith(" (…)"));
    inspect("edito_summary");

    go("readButton", "EditoEvents", 1);
    EXPECT_EQ(driver->text("article", 1), EditoHandler::events()[1].text);
    EXPECT_LT(canvasRect(driver->item("readButton")).top(), 100) << "it scrolls to the open article";
    inspect("edito_events");
    // The scene is already EditoEvents, so until() returns at once and only the second's wait in
    // go() lets the other article open.
    go("readButton", "EditoEvents", 0);
    driver->tap("link");
    EXPECT_EQ(driver->opened(), QStringList{EditoHandler::events()[0].link_url});
    go("back", "EditoSummary");

    go("readButton", "EditoOST", 2);
    EXPECT_EQ(driver->text("playlist"), EditoHandler::osts()[0].playlist);
    inspect("edito_soundtracks");
    go("back", "EditoSummary");

    go("seeAllTopLike", "EditoTopLike");
    inspect("edito_chart");
    driver->tap("linkAmazon");
    driver->wait(0.2);
    EXPECT_THAT(driver->opened().last().toStdString(), testing::HasSubstr("&store=1&"));
    go("back", "EditoSummary");
    go("back", "Lobby");
}

TEST_F(Editorial, AMissingFileFallsBackToEnglish) {
    speakFrench();
    server.overlay("files/edito/edito_fr.json", {});
    // The title carries markup on purpose: it has to reach the label as written.
    server.overlay("files/edito/edito_en.json", R"({"events": [{"title": "<i>Gala</i>", "text": "Tonight"}]})");
    openSummary();
    EXPECT_EQ(driver->text("title"), "<i>Gala</i>");
    EXPECT_FALSE(driver->shows("flag"));
}

TEST_F(Editorial, WhenNoFileCanBeHadTheLobbyStaysAndOffersThePagesNoMore) {
    loginAsGuest();
    // Both files go only after the login, when the lobby already offers the button; the failed
    // attempt is what removes it.
    for (const char* language : {"en", "fr"})
        server.overlay(QString("files/edito/edito_%1.json").arg(language), {});
    driver->tap("editoButton");
    driver->wait(2);
    EXPECT_EQ(Scenes::activeSceneName(), "Lobby");
    EXPECT_FALSE(driver->shows("editoButton"));
    inspect("lobby_without_editorial");
}

TEST_F(Editorial, ShownAtStartItLeadsOnToTheLobby) {
    start();
    driver->until("GuestLogin");
    // Changed once the login screen is up, so that the login itself leads to the summary and the
    // Lobby comes only after going back.
    Settings::Edito::displayOnStart = true;
    go("GuestLogin", "EditoSummary");
    inspect("edito_summary");
    go("back", "Lobby");
}
