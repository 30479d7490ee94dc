/*
 * Drives the messenger screens as a player would and checks the bubbles, popups, inbox rows and
 * gold that result. Messages arrive in two ways: through the server, from a second game or from
 * Usher, or put straight into MessManager, whose event is then raised so that the screen redraws.
 * Going through the server needs a long wait before the check, while the direct way gives a test
 * exact control over what arrives and when. Most checks find items by name and index, so the order
 * of the bubbles matters throughout.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "drive/scene_probe.h"
#include "model/match/match_manager.h"
#include "model/messenger/ks_message.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "responses/routers.h"
#include "screens/social/settings/settings_language_script.h"
#include "support/other_game.h"

namespace {

// The wait used where a message from the other side has to reach the open chat through the server.
constexpr double Refresh = 11;

// Only the code and the name are set. The code may be empty, which gives a player who can be shown
// but not written to.
PlayerPtr stranger(const QString& code, const QString& name) {
    const PlayerPtr player = PlayersManager::Create();
    player->Code = code;
    player->setPseudo(name);
    return player;
}

class Messenger : public JourneyTest {
protected:
    // Returns without waiting for an answer, so a caller that needs one must wait for Refresh
    // itself.
    void say(const QString& text) {
        driver->type("inputField", text);
        tapAndWait("SendMessageAction");
    }

    // Usher answers every message, in my language.
    void chatWithUsher() {
        registerAccount();
        tapAndWait("messengerButton");
    }

    bool isInteractable(const QString& name, int index = 0) {
        return driver->item(name, index)->property("interactable").toBool();
    }

    // Adds every text as a message from the other player, then raises the event once for the whole
    // batch. An empty list adds nothing and is a bare refresh.
    static void receive(const QStringList& texts) {
        for (const QString& text : texts)
            MessManager::instance->AddMessage(std::make_shared<KSMessage>("adv", text, Clock::utcNow(), "1"));
        MessManager::instance->OnListMessagesReceived.raise(0);
    }
};

} // namespace

TEST_F(Messenger, TwoAccountsExchangeMessagesBlockAndUnblock) {
    registerAccount();
    const QString bobsData = folder.filePath("bob");
    // This temporary game ends with the statement, so the store can be read and the same folder
    // opened again by the second game below.
    OtherGame(server.url(), bobsData).registerAccount("bob@example.org");
    const QString bobsCode = KeyValueStore(bobsData + "/store.json").getString("last_codejoueur");
    OtherGame bob(server.url(), bobsData);

    MatchManager::chatWithPlayer(stranger(bobsCode, "Bob"));
    driver->wait(1);
    inspect("chat_empty");
    // The input field is still empty here, so sending must add no bubble.
    tapAndWait("SendMessageAction");
    EXPECT_EQ(driver->count("chatBubble"), 0);
    // Markup, URL characters, an emoji and right-to-left letters must all reach Bob unchanged.
    const QString odd = "<b>Hi</b> & 100%41 + 🎬 שלום";
    say(odd);
    // One character over the limit: Bob receives 140 of the 141.
    say(QString(141, 'w'));

    bob.run({"until Lobby", "wait 1", "tap inboxButton", "until unread", "tap actionButton", "until chatBubble"});
    EXPECT_EQ(bob.texts("primaryText"), (QStringList{odd, QString(140, 'w')}));
    bob.run({"type inputField Hello Ada", "tap SendMessageAction", "wait 1"});
    driver->wait(Refresh);
    ASSERT_EQ(driver->count("chatBubble"), 3);
    EXPECT_EQ(driver->text("primaryText", 2), "Hello Ada");
    inspect("chat");

    driver->tap("BlacklistOpponentAction");
    answerPopup();
    driver->wait(1);
    EXPECT_FALSE(isInteractable("inputField"));
    EXPECT_FALSE(isInteractable("SendMessageAction"));
    inspect("chat_blocked");
    // Bob gets a popup instead of a delivery. His text never reaches this chat, which is why the
    // count below goes from 3 to 4 and not to 5.
    bob.run({"type inputField Are you there?", "tap SendMessageAction", "until popup", "wait 0.8", "tap firstButton",
             "wait 0.8"});

    driver->tap("BlacklistOpponentAction");
    EXPECT_EQ(popupMessage(), translate("BlacklistError"));
    answerPopup();
    driver->wait(1);
    bob.run({"type inputField Friends again", "tap SendMessageAction", "wait 1"});
    driver->wait(Refresh);
    ASSERT_EQ(driver->count("chatBubble"), 4);
    EXPECT_EQ(driver->text("primaryText", 3), "Friends again");

    tapAndWait("Play");
    driver->until("GameChoice");
}

TEST_F(Messenger, ATranslationIsFreeThenRefusedThenPaid) {
    // One free translation, then 20 gold each: the balance stays at 300 after the first and falls
    // to 280 after the second.
    server.changeSettings({{"Messagerie", {{"quotaTrad", 1}, {"prixTrad", 20}}}});
    chatWithUsher();
    // Waiting after each message lets Usher answer in turn, so his bubbles are 1 and 3. Only his
    // carry a translation button, so those buttons are 0 and 1.
    for (const char* text : {"Hello!", "Do you know this film?"}) {
        say(text);
        driver->wait(Refresh);
    }
    EXPECT_EQ(driver->text("primaryText", 1), "Hello! Ready for a match?") << "Usher speaks my language";

    // In French now, I can have what he said in English translated.
    tapAndWait("lobbyButton");
    SettingsLanguageScript::selectTab = SettingsLanguageScript::Tab::Languages;
    for (const char* button : {"settingsButton", "openSettingsLanguage", "flagFR", "back", "back", "messengerButton"})
        tapAndWait(button);
    const Player& me = *GameManager::playersManager->moi;

    // A plain tap, so that the next line sees the other button while this translation is still
    // pending.
    driver->tap("translationButton");
    EXPECT_FALSE(isInteractable("translationButton", 1)) << "one translation at a time";
    driver->wait(1);
    EXPECT_EQ(driver->text("primaryText", 1), "Bonjour\u00a0! On fait une partie\u00a0?");
    EXPECT_EQ(driver->text("secondaryText"), "Hello! Ready for a match?");
    EXPECT_EQ(me.Golds(), 300);

    // Position and size are taken now, because after the refusal this item holds the reason and
    // his words move to secondaryText.
    const QQuickItem* words = driver->item("primaryText", 3);
    const QRectF said = canvasRect(words);
    const int size = words->property("size").toInt();
    driver->tap("translationButton", 1);
    answerPopup("secondButton");
    EXPECT_EQ(driver->text("primaryText", 3), translate("ErrTradPaiement").toUpper());
    driver->wait(1);
    inspect("chat_translation");
    // His words stay as and where they were; the reason is the small line under them.
    const QQuickItem* his = driver->item("secondaryText", 1);
    EXPECT_EQ(driver->text("secondaryText", 1), "I never forget a tune.");
    EXPECT_EQ(canvasRect(his).topLeft(), said.topLeft());
    EXPECT_EQ(his->property("size").toInt(), size);
    EXPECT_GT(canvasRect(words).top(), canvasRect(his).bottom());
    EXPECT_LT(words->property("size").toInt(), size);
    // Another tap on the refused translation puts his words back, and the tap after it asks for
    // payment again.
    tapAndWait("translationButton", 1);
    EXPECT_EQ(driver->text("primaryText", 3), "I never forget a tune.");

    driver->tap("translationButton", 1);
    answerPopup();
    driver->wait(1);
    EXPECT_EQ(driver->text("primaryText", 3), "Je n’oublie jamais un air.");
    EXPECT_EQ(me.Golds(), 280);
}

TEST_F(Messenger, TheChatKeepsItsLastFortyBubblesAndAnswersAChallenge) {
    chatWithUsher();
    QStringList texts;
    for (int i = 1; i <= 45; ++i)
        texts << QString("Line %1").arg(i);
    receive(texts);
    driver->wait(1);
    // Of the 45 lines the newest 40 stay, 6 to 45.
    EXPECT_EQ(driver->count("chatBubble"), 40);
    EXPECT_EQ(driver->text("primaryText"), "Line 6");

    // The bubble that is being translated is pushed out before the answer.
    qobject_cast<Button*>(driver->item("translationButton"))->click();
    receive({"Line 46"});
    EXPECT_FALSE(isInteractable("translationButton", 39));
    driver->wait(1);
    EXPECT_EQ(driver->count("chatBubble"), 40);
    EXPECT_EQ(driver->text("primaryText"), "Line 7");
    tapAndWait("translationButton", 39);
    EXPECT_EQ(driver->text("primaryText", 39), translate("ErrTradImpossible").toUpper());

    qobject_cast<Button*>(driver->item("Play"))->click();
    // A bare refresh while the challenge is pending, which must not bring the button back.
    receive({});
    EXPECT_FALSE(driver->shows("Play")) << "a refresh must not offer a second tap";
    driver->until("GameLoading");
}

TEST_F(Messenger, ALateAnswerForAnotherConversationIsIgnored) {
    chatWithUsher();
    const QString partner = MessManager::instance->interlocuteur->Code;
    // Hands the handler an answer for player 905 while the chat with Usher is open, so neither the
    // partner nor the bubbles may change.
    retourGetMessages(Json::parse(R"({"rep58": {"code_adv": "905", "tab_msg": [
        {"exp": "adv", "msg": "Secret", "dh": "2024-03-05 14:30:00", "id": "1"}]}})"));
    EXPECT_EQ(MessManager::instance->interlocuteur->Code, partner);
    EXPECT_FALSE(driver->showsText("Secret"));
}

TEST_F(Messenger, UnreadableAnswersLeaveTheInboxAndAChatWithAnUnnamedFriendUsable) {
    useRelay();
    registerAccount();
    // Set after registration, which needs readable answers. From here on each reply body is
    // something that cannot be parsed as JSON.
    relay->setHandler([](Relay::Exchange& exchange) { exchange.body = "<html>"; });
    driver->tap("inboxButton");
    answerPopup();
    EXPECT_TRUE(driver->shows("MessengerButtonAction"));

    MatchManager::chatWithPlayer(stranger({}, "Bob"));
    answerPopup();
    say("Hello");
    EXPECT_EQ(popupMessage(), translate("DestinataireError"));
    answerPopup();
    // A refused message adds no bubble and stays in the input field, so the player does not lose
    // the text.
    EXPECT_EQ(driver->count("chatBubble"), 0);
    EXPECT_EQ(driver->text("inputField"), "Hello");
    driver->tap("Play");
    driver->until("GameChoice");
}

TEST_F(Messenger, WithoutTheFeatureNothingOffersATranslation) {
    server.changeSettings({{"Messagerie", {{"enableTranslationFeature", "false"}}}});
    chatWithUsher();
    // The message comes from the other player, the kind that would otherwise carry a translation
    // button.
    receive({"Hello"});
    EXPECT_EQ(driver->text("primaryText"), "Hello");
    EXPECT_FALSE(driver->shows("translationButton"));
}

TEST_F(Messenger, TheInboxDeletesAConversationAndSwitchesTheMessengerOffAndOn) {
    speakFrench();
    chatWithUsher();
    say("Bonjour");
    tapAndWait("lobbyButton");
    tapAndWait("inboxButton");
    EXPECT_TRUE(driver->shows("unread"));
    inspect("inbox");

    driver->tap("MessengerButtonAction");
    EXPECT_EQ(popupMessage(), translate("PopupBloqueChatConfirm"));
    answerPopup();
    driver->until("messengerDisabledPanel");
    EXPECT_FALSE(driver->shows("inboxRow"));
    inspect("inbox_off");
    driver->tap("MessengerButtonAction");
    EXPECT_EQ(popupMessage(), translate("MessagerieReactivee"));
    answerPopup();

    driver->until("inboxRow");
    // Once the popup is answered, this deletes the conversation. It was the only one, so the empty
    // panel takes its place.
    driver->tap("closeButton");
    answerPopup();
    driver->until("noMessagePanel");
    EXPECT_FALSE(driver->shows("inboxRow"));
}

TEST_F(Messenger, TheInboxShowsFiveSendersAPage) {
    registerAccount();
    tapAndWait("inboxButton");
    inspect("inbox_empty");
    for (int i = 0; i < 12; ++i) {
        const PlayerPtr sender = stranger(QString::number(900 + i), QString("Sender %1").arg(i));
        // NbMess carries either a number of messages or a special state. Taking i % 5 puts each of
        // the five cases once on the first page, with -3 in its last row.
        sender->NbMess = std::array{2, 0, MessManager::blacklistedByMe, MessManager::messengerOff, -3}[i % 5];
        MessManager::instance->AddExpediteur(sender);
    }
    MessManager::instance->OnListExpediteursReceived.raise(0);
    driver->step();
    inspect("inbox_pages");
    EXPECT_EQ(driver->count("inboxRow"), 5);
    EXPECT_EQ(driver->count("bubbleIcon"), 4) << "the last one has matches to play first";
    EXPECT_FALSE(isInteractable("actionButton", 4));
    tapAndWait("nextPanel");
    tapAndWait("nextPanel");
    // Twelve senders fill pages of 5, 5 and 2, so two steps forward reach the last page, which
    // ends with Sender 11.
    EXPECT_EQ(driver->count("inboxRow"), 2);
    EXPECT_TRUE(driver->showsText("Sender 11"));
}
