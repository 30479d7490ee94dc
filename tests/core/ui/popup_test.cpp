/*
 * Plays the running game and checks how popups open, close and run their actions, and what error
 * codes show or lead to. Both helpers open a panel and let game time pass for its tween; the tests
 * then tap items by name through the driver. Options are set before boot(), while settings,
 * language and connection state are changed after it.
 */
#include "support/game_test.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/ui/popup/popup_tween.h"
#include "net/connexions.h"
#include "platform/scene/scene_manager.h"

namespace {

class Popup : public GameTest {
protected:
    void open(const QString& message, const Action& action) {
        PopupManager::instance->Open("Title", message, {}, {.action = action});
        driver->wait(0.75);
    }

    // The wait after the tap counts as much as the one before it: a popup's action runs only once
    // the panel has left, so its effect cannot be checked right after the tap.
    void dismissError(ErrorManager::ErrorType type, int code, bool noAction = false) {
        ErrorManager::Open(type, code, noAction);
        driver->wait(0.75);
        driver->tap("closeButton");
        driver->wait(0.75);
    }
};

using enum ErrorManager::ErrorType;

} // namespace

TEST_F(Popup, AnActionRunsOnceAndOnlyWhenThePanelHasLeft) {
    boot();
    int runs = 0;
    open("Sure?", [&] { ++runs; });
    EXPECT_EQ(driver->text("firstButton"), "OK");
    EXPECT_FALSE(driver->shows("secondButton"));
    EXPECT_FLOAT_EQ(PopupManager::instance->popupTween->background->opacity(), 0.6F);

    driver->tap("firstButton");
    EXPECT_FALSE(PopupManager::isOpen);
    driver->wait(0.1);
    // This tap lands while the panel is still closing, and tap() throws if the button is gone. The
    // answer was already given, so runs must end at 1 and not 2.
    driver->tap("firstButton");
    driver->wait(0.5);
    EXPECT_EQ(runs, 0);
    driver->wait(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(driver->shows("popup"));
}

TEST_F(Popup, OneOpenedDuringACloseStaysAndTheAnswerGivenStillCounts) {
    boot();
    int runs = 0;
    open("First", [&] { ++runs; });
    driver->tap("firstButton");
    // After 0.3 s the first panel is still on its way out and its action is pending, so the second
    // one opens in the middle of the close.
    driver->wait(0.3);
    open("Second", {});
    driver->wait(1);
    EXPECT_EQ(driver->text("messageText"), "Second");
    EXPECT_NEAR(canvasRect(driver->item("messageText")).center().x(), 270, 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(Popup, ItAndTheLoaderLeaveWithTheScene) {
    boot();
    // The action fails the test if it ever runs: loading a scene has to drop the pending answer
    // along with the panel.
    open("Stale", [] { FAIL(); });
    driver->tap("firstButton");
    LoaderManager::Play();
    Scenes::Load("Lobby");
    driver->wait(1);
    EXPECT_FALSE(driver->shows("popup"));
    EXPECT_FALSE(driver->shows("loader"));
}

TEST_F(Popup, EveryErrorHasWordingInBothLanguages) {
    options.debug = true;
    boot();
    Settings::maxMyMatches = 77;
    for (const char* language : {"EN", "FR"}) {
        LanguageManager::instance->SetLanguage(QString(language));
        QSet<QString> messages;
        for (const auto type : {Critical, Common}) {
            for (int code = 0; code <= 47; ++code) {
                ErrorManager::Open(type, code);
                messages << PopupManager::instance->messageText->text();
            }
        }
        // For each language, 2 types times 48 codes make 96 openings, and the set folds equal
        // texts down to 32.
        EXPECT_EQ(messages.size(), 32) << "a row without wording would fall back on the default text";
        EXPECT_FALSE(messages.values().join(' ').contains('{'));
        EXPECT_TRUE(messages.values().join(' ').contains("77"));
    }
    EXPECT_EQ(driver->text("debugErrorText"), "47");
}

TEST_F(Popup, AnErrorWithoutWordingShowsTheDefaultTextAsItStands) {
    boot();
    LanguageManager::instance->Init(
        ",english\r\n,EN\r\nDefaultError.titre,Oh\r\nDefaultError,Something went wrong {n}");
    ErrorManager::Open(Common, 17);
    EXPECT_EQ(PopupManager::instance->messageText->text(), "Something went wrong {n}");
}

TEST_F(Popup, ErrorsLeadWhereTheirRowSays) {
    boot();
    Scenes::Load("Music");
    driver->step();
    dismissError(Common, 31);
    // With noAction the error leaves the scene alone; the same code without it leads to the Lobby
    // further down.
    dismissError(Common, 6, true);
    EXPECT_EQ(driver->scene(), "Music");

    dismissError(Critical, 9);
    EXPECT_EQ(driver->scene(), "LoadingLogin");
    GameManager::cnx->cnxOk = true;
    dismissError(Common, 6);
    EXPECT_EQ(driver->scene(), "Lobby");

    GameManager::cnx->cnxOk = false;
    // English replaces {lang} with nothing and French with "fr/", which gives the two addresses
    // compared at the end.
    Settings::setStoreUrl("https://store.example/{lang}game");
    dismissError(Critical, 4);
    LanguageManager::instance->SetLanguage(QString("FR"));
    dismissError(Critical, 4);
    EXPECT_EQ(driver->opened().join(' '), "https://store.example/game https://store.example/fr/game");
}
