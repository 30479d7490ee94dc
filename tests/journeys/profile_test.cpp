/*
 * Fills in the profile form and joins accounts with Facebook, checking both what the screens show
 * and what the player object holds. Most form checks go through one helper, which validates,
 * compares the popup with a translation key and closes it, so that the form is ready for the next
 * attempt. To tell what the game refuses by itself from what the server refuses, a test may stop
 * the server or put a relay in between that alters or records the exchanges. The Facebook tests
 * compare the player's code before and after, since an unchanged code means that the account was
 * kept.
 */
#include "support/journey_test.h"
#include "support/match_steps.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/l10n/culture.h"
#include "core/l10n/translate.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "platform/ui/input_field.h"

namespace {

// Both constants are translation keys, so the expected text follows the language of the test.
constexpr auto Saved = "Profil.Modification.Succes.texte";
constexpr auto Unchanged = "Profil.Modification.Aucune.texte";

class Profile : public JourneyTest {
protected:
    // Taps the buttons in order, with a wait after each, so a list may lead through several
    // screens.
    void go(const QStringList& buttons) {
        for (const QString& button : buttons)
            tapAndWait(button);
    }

    void openForm() { go({"settingsButton", "openSettingsProfile", "editProfileButton"}); }

    // The fields take any text, and empty strings clear them, which is how a test withdraws a
    // date.
    void typeDate(const QString& day, const QString& month, const QString& year) {
        driver->type("birthDateDayField", day);
        driver->type("birthDateMonthField", month);
        driver->type("birthDateYearField", year);
    }

    void typePasswords(const QString& current, const QString& chosen, const QString& repeated) {
        driver->type("currentPasswordField", current);
        driver->type("newPasswordField", chosen);
        driver->type("confirmPasswordField", repeated);
    }

    // Needs the form on screen. The popup is answered before returning, so that calls can follow
    // one another.
    void expectAnswer(const char* key) {
        driver->tap("Validate");
        EXPECT_EQ(popupMessage(), translate(key));
        answerPopup();
    }

    // The cast gives null for an item that is not an InputField, and the result is dereferenced,
    // so the name must be that of an input field on screen.
    InputField& field(const QString& name) { return *qobject_cast<InputField*>(driver->item(name)); }

    // From the profile screen, as a Facebook user of that name.
    void joinWithFacebook(const QString& name) {
        go({"LoginFacebook"});
        driver->until("facebookName");
        driver->type("facebookName", name);
        driver->tap("facebookConfirm");
        answerPopup();
        // A guest has no logout button, so its arrival shows that the sign-in is complete.
        driver->until("Logout");
        driver->wait(1);
    }

    // Read again at each call rather than kept, so that after a sign-in the checks look at the
    // current player.
    static Player& me() { return *GameManager::playersManager->moi; }
};

} // namespace

TEST_F(Profile, ANewPasswordServesAfterLoggingOut) {
    registerAccount();
    go({"settingsButton", "openSettingsProfile"});
    EXPECT_TRUE(driver->shows("birthDateCatchPhrase"));
    inspect("profile");
    go({"birthDateButton"});
    // The new password cannot be entered yet, as the form has just been opened and the current one
    // is still empty.
    EXPECT_FALSE(field("newPasswordField").interactable());
    expectAnswer(Unchanged);

    driver->type("pseudoField", "Countess");
    typeDate("10", "12", "1985");
    typePasswords("popcorn", "nachos!", "nachos!");
    EXPECT_TRUE(field("newPasswordField").masked());
    inspect("profile_form");
    expectAnswer(Saved);
    // The same form sent twice: after a success its content counts as the saved state, so there is
    // nothing left to save.
    expectAnswer(Unchanged);

    go({"back"});
    EXPECT_EQ(driver->text("playerName"), "Countess");
    EXPECT_TRUE(driver->text("playerBirthDate").contains("1985"));
    // The button that asks for a birth date goes away once there is one.
    EXPECT_FALSE(driver->shows("birthDateButton"));
    go({"Logout", "AccountLogin"});
    driver->type("loginEmail", "ada@example.org");
    // The old password must be refused before the new one is tried; otherwise the test would not
    // show that it was replaced.
    driver->type("loginPassword", "popcorn");
    driver->tap("ValidateLogin");
    EXPECT_EQ(popupMessage(), translate("AuthenticationError"));
    answerPopup();
    driver->type("loginPassword", "nachos!");
    driver->tap("ValidateLogin");
    driver->until("Lobby");
}

TEST_F(Profile, AFaultyFormSendsNothingAndKeepsWhatWasTyped) {
    speakFrench();
    registerAccount();
    openForm();
    // From here on any request would end in the network error instead.
    server.stop();
    // A day that February does not have, a date with parts missing, and a negative year. The day
    // must still be in its field after each refusal.
    for (const auto& [day, month, year] : {std::tuple{"31", "2", "1990"}, {"12", "", ""}, {"1", "1", "-5"}}) {
        typeDate(day, month, year);
        expectAnswer("BirthDateError");
        EXPECT_EQ(driver->text("birthDateDayField"), day);
    }
    // A zero, a letter and an empty field amount to no date at all, so the form counts as
    // unchanged rather than faulty.
    typeDate("0", "x", "");
    expectAnswer(Unchanged);

    driver->type("pseudoField", QString(21, 'a'));
    expectAnswer("NameError");
    // One case for each rule: a wrong current password, a repetition that differs, and a new
    // password that is too short. All three are settled without the server. The name refused above
    // is still in its field, so the password's fault is reported ahead of the name's.
    for (const auto& [current, chosen, repeated, key] :
         {std::tuple{"wrong", "nachos", "nachos", "PasswordGenericError"},
          {"popcorn", "nachos", "nacho", "MotDePasse.Identiques.Erreur"},
          {"popcorn", "four", "four", "PasswordError"}}) {
        typePasswords(current, chosen, repeated);
        expectAnswer(key);
    }
    inspect("profile_form");
}

TEST_F(Profile, TheOptInCountsAsSavedOnlyOnceTheServerAccepts) {
    registerAccount();
    openForm();
    driver->tap("optinToggle");
    // Leaving without validating drops the change, and the form shows the saved value when it
    // opens again.
    go({"back", "editProfileButton"});
    EXPECT_FALSE(driver->item("optinToggle")->property("isOn").toBool()) << "it was never sent";

    driver->tap("optinToggle");
    // Only the server minds a date in the future.
    typeDate("1", "1", "2999");
    // The refusal concerns the whole form, opt-in included.
    expectAnswer("BirthDateError");
    typeDate("", "", "");
    // If the opt-in had counted as saved when it was first sent, the answer here would be that
    // nothing changed.
    expectAnswer(Saved);
    expectAnswer(Unchanged);
    go({"back"});
    EXPECT_TRUE(PlayersManager::optin);
}

TEST_F(Profile, TheOptInOfARegistrationOutlastsARefusal) {
    registerAccount();
    go({"settingsButton", "openSettingsProfile", "Logout", "AccountLogin", "AccountRegistration", "optinToggle"});
    driver->type("registrationPassword", "popcorn");
    // The first address already belongs to the account registered above, so it is refused and the
    // second is accepted. The toggle is not touched in between: its value has to last through the
    // refusal.
    for (const char* email : {"ada@example.org", "bob@example.org"}) {
        driver->type("registrationEmail", email);
        driver->tap("ValidateRegistration");
        answerPopup();
    }
    driver->until("Lobby");
    EXPECT_TRUE(PlayersManager::optin);
}

TEST_F(Profile, AnUnreadableAnswerLeavesTheScreensUsable) {
    useRelay();
    registerAccount();
    openForm();
    // Set after the registration, which needs real answers. From here on posts get a body that
    // cannot be read, while other requests still reach the server.
    relay->setHandler([](Relay::Exchange& exchange) {
        if (exchange.isPost)
            exchange.body = "<html>";
        else
            exchange.forward();
    });
    driver->tap("optinToggle");
    expectAnswer("DefaultError");
    EXPECT_TRUE(driver->shows("Validate"));
    go({"back"});
    // An answer that cannot be read does not count as an acceptance, so the opt-in stays off.
    EXPECT_FALSE(PlayersManager::optin);

    go({"LoginFacebook", "facebookConfirm"});
    EXPECT_EQ(popupMessage(), translate("DefaultError"));
    answerPopup();
    EXPECT_FALSE(driver->shows("darkPanel"));
}

TEST_F(Profile, TheDateFieldsFollowTheCulture) {
    registerAccount();
    go({"settingsButton", "openSettingsProfile"});
    // For each date format: the field expected at the left edge, the one expected at the right,
    // and the separator shown.
    for (const auto& [format, first, last, separator] : {std::tuple{"MM/dd/yyyy", "Month", "Year", "/"},
                                                         {"dd.MM.yyyy", "Day", "Year", "/"},
                                                         {"yyyy-MM-dd", "Year", "Day", "-"}}) {
        // Changed before the form is opened, so that the form is laid out with it.
        Culture::dateFormat = format;
        go({"editProfileButton"});
        // The positions are read right after this, so the layout has to be up to date.
        driver->render();
        EXPECT_EQ(field(QString("birthDate%1Field").arg(first)).x(), 0) << format;
        EXPECT_GT(field(QString("birthDate%1Field").arg(last)).x(), 300) << format;
        EXPECT_TRUE(driver->showsText(separator));
        go({"back"});
    }
}

TEST_F(Profile, AGuestIsOfferedTheLoginsAndCanJoinWithFacebook) {
    speakFrench();
    loginAsGuest();
    go({"settingsButton", "openSettingsProfile"});
    inspect("profile_guest");
    // Neither button may lead a guest to the form, so the scene stays the same.
    go({"editProfileButton", "birthDateButton"});
    EXPECT_EQ(driver->scene(), "SettingsProfile");
    EXPECT_FALSE(driver->shows("Logout"));

    go({"LoginFacebook", "facebookCancel"});
    EXPECT_FALSE(driver->shows("darkPanel"));
    go({"LoginFacebook", "facebookConfirm"});
    answerPopup();
    driver->until("Logout");
    EXPECT_FALSE(driver->shows("LoginFacebook"));
    EXPECT_FALSE(driver->shows("editProfileButton"));

    // Facebook gave no address, so none is invented for him and he may enter his own.
    EXPECT_FALSE(driver->showsText("@"));
    // Loaded by name, since the profile of this player has no button that leads to the form.
    Scenes::Load("EditProfile");
    driver->wait(0.6);
    EXPECT_TRUE(driver->shows("emailField"));
    EXPECT_EQ(driver->text("emailField"), "");
    EXPECT_TRUE(driver->item("emailField")->property("interactable").toBool());
    EXPECT_FALSE(driver->shows("pseudoField"));
    go({"back", "GoFavorites"});
    EXPECT_EQ(driver->scene(), "Music");
}

// The Facebook user is new here, so he joins the account he signs in from: its code, its address and its password stay,
// and the game never hands the address to the server as the Facebook user's own.
TEST_F(Profile, AnAccountThatSignsInWithFacebookStaysThatAccount) {
    speakFrench();
    useRelay();
    // The handler copies both pointers, so the list and its lock live as long as it does. The lock
    // guards the list in case the handler runs on another thread than the test.
    auto mutex = std::make_shared<std::mutex>();
    auto carried = std::make_shared<QStringList>();
    relay->setHandler([=](Relay::Exchange& exchange) {
        // Searches the text of the whole batch, so the address is found in whatever field it
        // travels.
        if (exchange.batch.dump().find("ada@example.org") != std::string::npos) {
            const std::scoped_lock lock(*mutex);
            *carried << exchange.name;
        }
        exchange.forward();
    });
    registerAccount();
    const QString code = me().Code;
    const QString name = me().Pseudo();
    go({"settingsButton", "openSettingsProfile"});
    // Registering sends the address rightly, so what was recorded up to here is dropped.
    carried->clear();

    // The steps of joinWithFacebook are written out here because the message of the popup is
    // checked before it is answered.
    go({"LoginFacebook"});
    driver->until("facebookName");
    driver->type("facebookName", "Bea");
    driver->tap("facebookConfirm");
    EXPECT_EQ(popupMessage(), translate("PopupFacebookTexte"));
    inspect("profile_facebook_joined");
    answerPopup();
    driver->until("Logout");
    // Gives late posts time to be recorded before the list is expected to be empty.
    driver->wait(1);
    EXPECT_EQ(*carried, QStringList()) << "posts that carried the account's address";
    EXPECT_EQ(me().Code, code);
    EXPECT_FALSE(me().Nouveau);
    EXPECT_FALSE(me().getIDFB().isEmpty());
    EXPECT_EQ(me().DisplayEmail(), "ada@example.org");
    EXPECT_TRUE(driver->showsText("ada@example.org"));
    inspect("profile_facebook_account");

    // It keeps the name that its player chose, and all that an account may change.
    EXPECT_EQ(me().Pseudo(), name);
    // Unlike a guest who joined with Facebook, this player keeps the edit form, with a name and a
    // password to change. The address is already known, so no field asks for it.
    EXPECT_TRUE(driver->shows("birthDateButton"));
    go({"editProfileButton"});
    ASSERT_EQ(driver->scene(), "EditProfile");
    inspect("profile_facebook_account_form");
    EXPECT_EQ(driver->text("pseudoField"), name);
    EXPECT_TRUE(driver->shows("currentPasswordField"));
    EXPECT_FALSE(driver->shows("emailField"));
    driver->type("pseudoField", "Ada L");
    expectAnswer(Saved);
    EXPECT_EQ(me().Pseudo(), "Ada L");
}

TEST_F(Profile, AGuestWhoJoinsWithFacebookKeepsHisMatchesAndGold) {
    loginAsGuest();
    driver->tap("gamePanel");
    playTurn(*driver, 2);
    leaveResults(*driver);
    const QString code = me().Code;
    const int gold = me().Golds();
    // 300 is what a player starts with. Had the match left it untouched, finding the same gold
    // after the sign-in would prove nothing.
    ASSERT_NE(gold, 300) << "the match paid nothing";

    go({"settingsButton", "openSettingsProfile"});
    joinWithFacebook("Bea");
    EXPECT_EQ(me().Code, code);
    EXPECT_FALSE(me().Nouveau);
    // Returns to the lobby before the gold is compared, so that a refresh there would show in the
    // figure.
    go({"back", "back"});
    driver->until("Lobby");
    driver->wait(1);
    EXPECT_EQ(me().Golds(), gold);
}
