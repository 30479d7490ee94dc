#pragma once

#include "support/game_test.h"
#include "support/local_server.h"
#include "support/relay.h"
#include "support/tutorials.h"

// Whether this process has loaded the library of that name.
bool isLoaded(const char* library);

// The whole game against the local server, played through the driver.
// Tutorials and in-game notices stay out of the way unless the test sets `showsTutorials` or changes the settings.
class JourneyTest : public GameFixture {
protected:
    JourneyTest();

    // Starts the server, unless it runs already, and the game.
    void start();
    // Both before start(). The relay then stands between the game and the server.
    void useRelay();
    static void speakFrench() { qputenv("LANG", "fr_FR.UTF-8"); }

    // Each starts the game and ends in the lobby.
    void loginAsGuest();
    void registerAccount(const QString& email = "ada@example.org", const QString& password = "popcorn");
    // Fills the registration panel and sends it, from the login screen.
    void sendRegistration(const QString& email = "ada@example.org", const QString& password = "popcorn");
    void loginWithFacebook();
    // Signs in with Facebook from the login screen, up to the lobby.
    void signInWithFacebook();

    // Long enough for the next scene and its request.
    void tapAndWait(const QString& name, int index = 0);
    // Waits for the popup and returns its message.
    QString popupMessage();
    // Waits for the popup, taps one of its buttons and lets it close.
    void answerPopup(const QString& button = "firstButton");

    // Starts the game and gives whether the library of that name was loaded when the loading screen was first drawn.
    std::optional<bool> loadedWhenFirstDrawn(const char* library);

    // Fails on an empty or untranslated label, a nameless button, or a control off the canvas or under another.
    // With LEITMOTIF_SHOTS set to a folder, also saves a screenshot there.
    void inspect(const QString& name);

    LocalServer server{folder.filePath("server")};
    std::optional<Relay> relay;
    bool showsTutorials = false;
};
