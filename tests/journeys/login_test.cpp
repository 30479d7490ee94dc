/*
 * Takes the first screen through its ways in, as a guest, with an account or with Facebook, and
 * through the ways in which they fail. Login is another name for the common fixture, so the tests
 * share its server, relay, options and driver without adding state. Failures come from a server
 * that is stopped or was not started, or from a relay handler that delays, replaces or lengthens
 * an answer. Such a test checks the popup, answers it and then shows that the screen can still be
 * used, often by logging in. The last test runs once for each of two languages.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "net/facebook/ks_facebook.h"
#include "net/transfer_limits.h"
#include "platform/audio/mixer.h"
#include "platform/device/application.h"
#include "platform/http/http_request.h"
#include "platform/scene/stage.h"
#include "support/other_game.h"
#include "support/paths.h"

#include <QtCore/qtestsupport_core.h>

using Login = JourneyTest;

TEST_F(Login, ANewcomerGetsMusicAndTheTutorialOnceTheButtonsAreThere) {
    showsTutorials = true;
    start();
    driver->until("tutorial");
    EXPECT_TRUE(driver->shows("GuestLogin"));
    EXPECT_TRUE(AudioManager::instance()->IsPlayingMusic());

    // However soon it comes, a tap on the tutorial closes it; the tap that opens it again went to its button.
    driver->tap("tutorial");
    // There is no pause between the panel's appearance and this tap, so it also shows that the
    // panel can be closed at once.
    driver->step();
    EXPECT_FALSE(driver->shows("tutorial"));
    driver->tap("startButton");
    driver->step();
    ASSERT_TRUE(driver->shows("tutorial"));
    driver->wait(0.6);
    inspect("login_tutorial");
    driver->tap("tutorial");
    driver->step();
    EXPECT_FALSE(driver->shows("tutorial"));
    inspect("login");

    driver->tap("GuestLogin");
    driver->until("Lobby");
    EXPECT_FALSE(AudioManager::instance()->IsPlayingMusic());
}

TEST_F(Login, TheScreenIsDrawnBeforeTheSoundLibraryLoadsAndItsMusicIsHeardThen) {
    // SDL's disk driver writes the sound to this file instead of playing it. The variables have to
    // be set before the library opens its device, so they come ahead of everything else.
    const QString output = folder.filePath("heard.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
    constexpr auto SoundLibrary = "libSDL2_mixer-2.0.so.0";
    EXPECT_EQ(loadedWhenFirstDrawn(SoundLibrary), false);

    // Nothing below makes sense without an open mixer, so the test stops here if it has not opened
    // within twenty seconds.
    ASSERT_TRUE(QTest::qWaitFor(Mixer::isOpen, 20'000));
    EXPECT_TRUE(isLoaded(SoundLibrary));
    EXPECT_TRUE(AudioManager::instance()->IsPlayingMusic());
    // A file with bytes in it is not enough, because silence is written as zeros. They are taken
    // out and something must remain: 00 00 12 00 leaves 12 and counts as heard, 00 00 does not.
    const auto heard = [&] { return QFile::exists(output) && !readFile(output).replace('\0', QByteArray()).isEmpty(); };
    EXPECT_TRUE(QTest::qWaitFor(heard, 20'000));
}

TEST_F(Login, BadInputGetsItsPopupAndSendsNothing) {
    speakFrench();
    start();
    driver->until("AccountLogin");
    // From here on any request would end in the network error instead.
    driver->wait(0.5);
    server.stop();
    driver->tap("AccountLogin");

    // The address without a dot in its domain is refused first, then a password of 4 characters
    // and one of 21. The 7 characters of "popcorn" are accepted further down.
    for (const auto& [email, password, key] : {std::tuple{"ada@example", "popcorn", "Creer.Erreur1"},
                                               {"ada@example.org", "four", "PasswordError"},
                                               {"ada@example.org", "twenty-one characters", "PasswordError"}}) {
        driver->type("loginEmail", email);
        driver->type("loginPassword", password);
        driver->tap("ValidateLogin");
        EXPECT_EQ(popupMessage(), translate(key));
        answerPopup();
        // The popup must not clear the form; the last step relies on that address still being
        // there.
        EXPECT_EQ(driver->text("loginEmail"), email);
    }
    inspect("login_account");

    // Now that the input is good the request is sent, and the stopped server gives the network
    // error. The popups above were therefore raised before anything was sent.
    driver->type("loginPassword", "popcorn");
    driver->tap("ValidateLogin");
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    inspect("popup_error");
}

TEST_F(Login, ARegisteredPlayerIsLoggedInAgainAfterARestart) {
    server.start();
    // Both games use the same data folder, so this one finds the account that the other has
    // stored. The server is started by hand because the other game needs it first.
    OtherGame(server.url(), options.dataDir).registerAccount("ada@example.org");

    start();
    driver->until("Lobby");
}

TEST_F(Login, ANewAccountGoesOnWhenAnotherPopupReplacedItsWelcome) {
    start();
    sendRegistration();
    // The text is not needed; the call makes sure that the welcome is up before the back key puts
    // another popup in its place.
    popupMessage();
    driver->back();
    driver->step();
    EXPECT_EQ(popupMessage(), translate("PopupQuitterTexte"));
    answerPopup("secondButton");
    driver->until("Lobby");
}

// The game greets the account it has just created, and the server's notices, on here, add no welcome of their own.
TEST_F(Login, ANewAccountIsWelcomedOnce) {
    speakFrench();
    // Changed before the start, so that the game reads it with its first settings.
    server.changeSettings({{"Interstitials", {{"enableModule", true}}}});
    start();
    sendRegistration();
    EXPECT_EQ(popupMessage(), translate("Inscription.KS.texte").replace("{pseudo}", "ada"));
    inspect("registration_welcome");
    answerPopup();
    driver->until("Lobby");
    // A notice may take a moment to come. Checked at once, its absence would prove nothing.
    driver->wait(3);
    EXPECT_FALSE(driver->shows("actionButton")) << "a second welcome";
    EXPECT_FALSE(driver->showsText(translate("Inscription.KS.titre")));
    inspect("registration_lobby");
}

TEST_F(Login, AKnownAddressCannotRegisterAgainButCanAskForItsPassword) {
    server.start();
    // A folder of its own keeps the account out of this game's storage, so this game starts with
    // the login buttons although the server knows the address.
    OtherGame(server.url(), folder.filePath("other")).registerAccount("ada@example.org");

    start();
    driver->until("AccountLogin");
    driver->tap("AccountLogin");
    driver->tap("AccountRegistration");
    driver->tap("AccountTerms");
    driver->wait(0.5);
    inspect("login_terms");
    driver->tap("back");
    driver->type("registrationEmail", "ada@example.org");
    driver->type("registrationPassword", "another");
    inspect("login_registration");
    driver->tap("ValidateRegistration");
    EXPECT_EQ(popupMessage(), translate("EmailKnownError"));
    answerPopup();

    driver->tap("back");
    driver->tap("AccountPassword");
    // The local server sends no mail, and the game says so instead of pointing at an inbox.
    for (const auto& [email, key] :
         {std::pair{"bob@example.org", "EmailUnknownError"}, {"ada@example.org", "NoMailError"}}) {
        driver->type("passwordForgottenEmail", email);
        driver->tap("ValidatePassword");
        EXPECT_EQ(popupMessage(), translate(key));
        answerPopup();
    }
    EXPECT_TRUE(driver->shows("ValidatePassword"));
}

TEST_F(Login, ACancelledFacebookLoginBringsTheButtonsBack) {
    start();
    driver->until("FacebookLogin");
    driver->tap("FacebookLogin");
    driver->until("facebookCancel");
    inspect("facebook_dialog");
    driver->tap("facebookCancel");
    driver->until("FacebookLogin");
    // A whole login through the same buttons shows that the cancelled one left nothing in its way.
    loginWithFacebook();
}

TEST_F(Login, WithoutAServerTheGameSaysSoAndStaysUsable) {
    options.debug = true;
    // Launches the game with no server started before it.
    launch();
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    EXPECT_FALSE(driver->shows("tutorial")) << "the welcome steps aside instead of lying under the popup";
    answerPopup();
    driver->until("GuestLogin");
    // The settings come from the server and cannot be had, while the texts are reported as fetched
    // even without one.
    EXPECT_FALSE(logged("Fichier Settings : récupéré"));
    EXPECT_TRUE(logged("Fichier Localization : récupéré"));
}

// The tap that answers the network error belongs to the popup, not to the welcome that waits beneath it.
TEST_F(Login, AWelcomeThatNoServerLetShowIsStillThereWhenThePopupGoes) {
    showsTutorials = true;
    launch();
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    answerPopup();
    driver->until("GuestLogin");
    driver->until("tutorial", 2);
    driver->tap("tutorial");
    driver->step();
    EXPECT_FALSE(driver->shows("tutorial"));
}

TEST_F(Login, AFileServerThatNeverAnswersOnlyDelaysTheButtons) {
    useRelay();
    // Requests for the settings are held for an hour and the others pass, so the server seems
    // alive but for this one file.
    relay->setHandler([](Relay::Exchange& exchange) {
        if (exchange.name.contains("/settings/"))
            exchange.delay = std::chrono::hours(1);
        else
            exchange.forward();
    });
    start();
    // A longer bound than usual, since the game has to give up on the file before it shows its
    // buttons.
    driver->until("GuestLogin", 15);
    // With an empty handler the relay passes everything through again, as the login that follows
    // needs.
    relay->setHandler({});
    loginAsGuest();
}

TEST_F(Login, AnUnreadableOrEmptyAnswerIsNoLoginAndBringsTheButtonsBack) {
    useRelay();
    start();
    driver->until("GuestLogin");
    // The first answer is no JSON at all. The second is well formed and reports no error, but
    // holds no player. Both must end in the same popup, with the button back for the next pass.
    for (const char* answer : {"<html>", R"({"err_ge": 0})"}) {
        // The body is set without forwarding, so the server does not see these logins. The text is
        // captured by value because the handler outlives the pass of the loop.
        relay->setHandler([answer](Relay::Exchange& exchange) { exchange.body = answer; });
        driver->tap("GuestLogin");
        EXPECT_EQ(popupMessage(), translate("DefaultError"));
        answerPopup();
    }
    relay->setHandler({});
    loginAsGuest();
}

TEST_F(Login, AnAnswerPastItsBoundIsALostConnection) {
    useRelay();
    start();
    driver->until("GuestLogin");
    // Still a login once its padding is read: only the bound turns it down.
    relay->setHandler([](Relay::Exchange& exchange) {
        exchange.forward();
        if (exchange.isPost)
            exchange.body += QByteArray(TransferLimit::Answer, ' ');
    });
    driver->tap("GuestLogin");
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    answerPopup();
    relay->setHandler({});
    loginAsGuest();
}

TEST_F(Login, TheBackKeyOffersToQuit) {
    start();
    driver->until("GuestLogin");
    driver->back();
    // The refusal must leave no exit status; the accepted popup below then sets it to 0.
    answerPopup("secondButton");
    EXPECT_FALSE(Application::exitStatus());

    driver->back();
    EXPECT_THAT(popupMessage().toStdString(), testing::HasSubstr("Leitmotif"));
    inspect("popup_quit");
    answerPopup();
    EXPECT_EQ(Application::exitStatus(), 0);
}

namespace {

// Facebook's Graph, here the local server's, takes every request and never answers.
class SilentFacebook : public JourneyTest, public testing::WithParamInterface<const char*> {};

// Turns "en_US.UTF-8" into "en". The result becomes part of the test's name, where GoogleTest
// takes only letters, digits and underscores, and where names must differ: two locales of the same
// language would clash.
std::string languageName(const testing::TestParamInfo<const char*>& language) {
    return std::string(language.param).substr(0, 2);
}

} // namespace

// The sign-in fails as a refused one does, and the Facebook id that no profile confirmed goes with no login.
TEST_P(SilentFacebook, TheSignInFailsAloudAndTheNextLoginCarriesNoFacebookId) {
    using namespace std::chrono_literals;
    // The language is taken from the environment, so it has to be set before the start.
    qputenv("LANG", GetParam());
    // Short deadlines let the silent request fail within about two seconds.
    HttpRequest::setDeadlines({.connect = 1s, .stall = 1s, .whole = 2s});
    useRelay();
    // The handler fills the list while the test reads it, so both take this lock.
    std::mutex mutex;
    QStringList loggedInWith;
    relay->setHandler([&](Relay::Exchange& exchange) {
        if (exchange.name.startsWith("/graph/me")) {
            // Returns without forwarding, so the question about the profile reaches nobody and its
            // answer is held back for an hour.
            exchange.delay = 1h;
            return;
        }
        // Notes the Facebook id that a login carries. An id that is missing falls back to an empty
        // value and is noted as an empty text, which is what the check at the end expects.
        if (const Json* login = member(exchange.batch, "0")) {
            const std::scoped_lock lock(mutex);
            loggedInWith << textOf(login->value("idfb", Json()));
        }
        exchange.forward();
    });
    start();
    driver->until("FacebookLogin");
    driver->tap("FacebookLogin");
    driver->until("facebookConfirm");
    driver->tap("facebookConfirm");
    EXPECT_EQ(popupMessage(), translate("FacebookSignInError"));
    inspect("login_facebook_silent");
    answerPopup();
    EXPECT_FALSE(GameManager::facebook->isLoggedIn());

    driver->tap("GuestLogin");
    driver->until("Lobby");
    const std::scoped_lock lock(mutex);
    // Each holds for an empty list too, so a login must have been seen before the next line can
    // mean anything.
    ASSERT_FALSE(loggedInWith.isEmpty());
    EXPECT_THAT(loggedInWith, testing::Each(QString()));
}

// The empty prefix keeps the suite's own name; the tests end in /en and /fr.
INSTANTIATE_TEST_SUITE_P(, SilentFacebook, testing::Values("en_US.UTF-8", "fr_FR.UTF-8"), languageName);
