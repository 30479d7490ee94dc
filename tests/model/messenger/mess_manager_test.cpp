/*
 * Checks the messenger: player states, blocking, conversations and paid translations. A single
 * NbMess number per player carries either a message count or a negative state code, and blocking
 * rewrites it once the server agrees. Changes wait for the answer to their own request, so several
 * tests let one request fail and then make another succeed to prove that nothing pending is
 * applied late. Translations go to a separate service, played here by the same peer, and each
 * attempt ends with one code on OnTradReceived.
 */
#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "model/messenger/mess_manager.h"
#include "platform/http/http_request.h"
#include "support/model_test.h"

using testing::ElementsAre;

namespace {

constexpr auto Translated =
    R"({"data": {"translations": [{"translatedText": "Salut", "detectedSourceLanguage": "en"}]}})";

class MessengerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Translation requests go to the test peer instead of the real service. The quota of 3 and
        // the price of 5 are the figures the quota test relies on.
        Settings::Messagerie::GoogleTradURL = peer.url() + "/translate";
        Settings::Messagerie::googleTranslateKey = "secret-key";
        Settings::Messagerie::quotaTrad = 3;
        Settings::Messagerie::prixTrad = 5;
        MessManager::Create();
        driver->step();
    }

    // Valid once SetUp has created the messenger, since the instance is dereferenced unchecked.
    static MessManager& messenger() { return *MessManager::instance; }
    // The ampersand shows whether the text is escaped in the query. The text is 8 characters long,
    // the number later reported as nb_cars.
    static KSMessagePtr message() { return std::make_shared<KSMessage>("adv", "Hi & bye", QDateTime(), "31"); }
};

TEST_F(MessengerTest, ReadsAPlayersStateFromHisCode) {
    using enum MessManager::Etat;
    const std::pair<int, MessManager::Etat> cases[]{
        {4, UnMess}, {0, ZeroMess}, {-996, Rien}, {-997, Isole}, {-998, BlacklisteParMoi}, {-999, BlacklisteParLautre},
        {-5, Bloque}};
    const PlayerPtr bob = opponent("7");
    for (const auto& [code, state] : cases) {
        bob->NbMess = code;
        EXPECT_EQ(MessManager::GetEtat(lobbyEntry(bob)), state) << code;
    }
    // The loop ends on -5, which means five matches still to play before messages are allowed.
    // Such a code counts as zero messages.
    EXPECT_EQ(MessManager::GetNbPartiesRestantesAvantMess(bob), 5);
    EXPECT_EQ(MessManager::GetNbMess(bob), 0);
    // A friend who has yet to be invited has no messenger state, whatever his code says.
    bob->InvitableFriend = true;
    EXPECT_EQ(MessManager::GetEtat(bob), Rien);
    EXPECT_EQ(MessManager::GetEtat(PlayerPtr()), Rien);
}

TEST_F(MessengerTest, ASecondMessengerRemovesItself) {
    const MessManager* first = MessManager::instance;
    const QPointer second = addComponent<MessManager>(createKeptObject("Second"));
    driver->step();
    // The pointer clears itself if the object is already deleted; otherwise the object must at
    // least be marked as destroyed.
    EXPECT_TRUE(!second || second->isDestroyed());
    EXPECT_EQ(MessManager::instance, first);
}

TEST_F(MessengerTest, ARefusedBlockIsNotAppliedByTheNextAnswer) {
    const PlayerPtr bob = opponent("7");
    const PlayerPtr eve = opponent("8");
    // Eve starts out blocked, so that her unblocking is a visible success. If the refused block on
    // Bob were still pending, her answer would apply it to him.
    eve->NbMess = MessManager::blacklistedByMe;
    const auto& codes = record(messenger().OnJoueurBloqued);
    peer.expect("61", R"({"err61": 3})");
    peer.expect("61", {}, 2);

    messenger().BloquerJoueurMessagerie(bob, true);
    exchange();
    messenger().DebloquerJoueurMessagerie(eve);
    exchange();
    EXPECT_EQ(bob->NbMess, 0);
    EXPECT_EQ(eve->NbMess, 0);

    messenger().BloquerJoueurMessagerie(bob, true);
    exchange();
    EXPECT_EQ(bob->NbMess, MessManager::blacklistedByMe);
    EXPECT_THAT(codes, ElementsAre(3, 0, 0));
}

TEST_F(MessengerTest, ABlockLostOnTheWayIsNotAppliedByTheNextAnswer) {
    const PlayerPtr bob = opponent("7");
    // Unlike a refusal, a failed transfer brings no error code, yet the pending block has to be
    // dropped all the same.
    peer.expect("61", Reply::failure(500));
    peer.expect("61");

    messenger().BloquerJoueurMessagerie(bob, true);
    exchange();
    messenger().DebloquerJoueurMessagerie(opponent("8"));
    exchange();
    EXPECT_EQ(bob->NbMess, 0);
}

TEST_F(MessengerTest, OnlyItsOwnProfileAnswerSwitchesTheMessenger) {
    const auto& codes = record(messenger().OnMessagerieBloqued);
    peer.expect("18", R"({"err18": 3})");
    // These two successes answer the notification change and the second switch. Both use request
    // "18", so the messenger must tell its own answer from the other; the codes 3 and 0 show that
    // the notification change reported nothing.
    peer.expect("18", {}, 2);

    messenger().BloquerMessagerie(true);
    exchange();
    players().SetNotification(0);
    exchange();
    EXPECT_TRUE(MessManager::isEnabled());

    messenger().BloquerMessagerie(true);
    exchange();
    EXPECT_FALSE(MessManager::isEnabled());
    EXPECT_THAT(codes, ElementsAre(3, 0));
}

TEST_F(MessengerTest, ASwitchLostOnTheWayIsNotAppliedByTheNextProfileAnswer) {
    const auto& codes = record(messenger().OnMessagerieBloqued);
    // A failed transfer is sent once, a silent one twice.
    for (const auto& [lost, tries] : {std::pair{Reply::failure(500), 1}, {Reply::silence(), 2}}) {
        peer.expect("18", lost, tries);
        peer.expect("18");
        messenger().BloquerMessagerie(true);
        // Long enough for both tries of the silent request to run out before the next profile
        // change is sent.
        driver->wait(16);
        players().SetNotification(0);
        exchange();
        EXPECT_TRUE(MessManager::isEnabled());
    }
    EXPECT_THAT(codes, testing::IsEmpty());
}

TEST_F(MessengerTest, ASenderLeavesTheListOnceHisConversationIsDeleted) {
    const PlayerPtr bob = opponent("7");
    messenger().AddExpediteur(bob);
    peer.expect("57", R"({"err57": 3})");
    peer.expect("57");
    // The first deletion is refused with code 3 and keeps the sender listed; the second succeeds
    // and removes him.
    for (const int left : {1, 0}) {
        messenger().EffacerMessage(bob);
        exchange();
        EXPECT_EQ(messenger().listExpediteurs.size(), left);
    }
}

TEST_F(MessengerTest, AConversationGoesByFacebookIdUntilThePartnerHasACode) {
    peer.expect("58,59", {}, 2);
    messenger().GetListMessages(PlayersManager::Create("f1", {}, false, false));
    exchange();
    EXPECT_EQ(writeJson(sent("58,59", "58")), R"({"code_adv":"","id_fb":"f1","maj":"0"})");
    // Without a player code the partner's messages can be read by Facebook id, but nothing can be
    // sent to him.
    EXPECT_FALSE(messenger().EnvoyerMessage("Hello"));

    peer.expect("60");
    messenger().SetInterlocuteurCode("7");
    EXPECT_FALSE(messenger().EnvoyerMessage(""));
    EXPECT_TRUE(messenger().EnvoyerMessage("Hello"));
    // Two updates are asked for around a stop, but a single one is expected from the peer. It
    // carries maj "1", where the first load carried "0".
    messenger().MajListMessages();
    messenger().StopListMessages();
    messenger().MajListMessages();
    exchange();
    EXPECT_EQ(writeJson(sent("58,59", "58")), R"({"code_adv":"7","id_fb":"f1","maj":"1"})");
}

TEST_F(MessengerTest, ATranslationIsFetchedAndReportedOnce) {
    const auto& codes = record(messenger().OnTradReceived);
    peer.expect("/translate", Translated);
    peer.expect("64");
    const KSMessagePtr hello = message();

    // The language is compared without regard to case, so the second pass is served from the
    // message itself. It still reports code 0, with no further request.
    for (const char* target : {"FR", "fr"}) {
        hello->RequestTraduction(target);
        exchange();
    }

    EXPECT_THAT(codes, ElementsAre(0, 0));
    EXPECT_EQ(hello->GetTraduction("Fr"), "Salut");
    EXPECT_EQ(peer.last("/translate").target, "/translate?key=secret-key&format=text&target=fr&q=Hi+%26+bye");
    EXPECT_EQ(writeJson(sent("64", "64")),
              R"({"id_mess":"31","source":"en","target":"fr","text":"Salut","nb_cars":8})");
    EXPECT_TRUE(logged("RequestGoogleTrad URL"));
    // The address is logged for diagnosis, but the key it contains must be left out.
    EXPECT_FALSE(logged("secret-key"));
}

TEST_F(MessengerTest, AFailedTranslationEndsWithOneCode) {
    // Within the driver's patience for a new transfer.
    HttpRequest::setDeadlines({.whole = std::chrono::milliseconds(500)});
    const struct {
        Reply reply;
        int code;
        const char* line;
    } cases[]{
        // A service that never answers holds up no translation after it.
        {Reply::silence(), 37, "receiveResponseGoogle ERREUR : TimeoutError"},
        {Reply::failure(403), 37, "receiveResponseGoogle ERREUR : "},
        {R"({"data": {"translations": [{}]}})", 38, "JSON : 381"},
        {R"({"data": {}})", 38, "JSON : 382"},
        {R"({"data": {"translations": []}})", 38, "JSON : 383"},
        {R"({"data": {"translations": [{"translatedText": 5}]}})", 38, "JSON : 383"},
        {"<html>", 38, "JSON : 384"},
    };
    for (const auto& [reply, code, line] : cases) {
        log.clear();
        const auto& codes = record(messenger().OnTradReceived);
        peer.expect("/translate", reply);
        message()->RequestTraduction("fr");
        exchange();
        EXPECT_THAT(codes, ElementsAre(code)) << line;
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(MessengerTest, PastTheQuotaThePriceIsAcceptedOnceAndPaidEachTime) {
    const auto& codes = record(messenger().OnTradReceived);
    // Three translations used equals the quota of 3, so the next one costs 5.
    messenger().NbTrads = 3;
    me().setGolds(4);
    EXPECT_EQ(messenger().GetPrixTrad(), 5);

    message()->RequestTraduction("fr");
    EXPECT_TRUE(PopupManager::instance->messageText->text().contains('5'));
    answerPopup("secondButton");
    // Declining is not remembered, so the next request asks again. Accepting stores 1 under the
    // player's key, even though the payment then falls short.
    EXPECT_EQ(DataStorage::GetInt("statusTrad_42"), 0);

    // Accepted, but one gold short.
    message()->RequestTraduction("fr");
    answerPopup("firstButton");
    answerPopup("closeButton");
    EXPECT_EQ(DataStorage::GetInt("statusTrad_42"), 1);

    me().setGolds(5);
    peer.expect("1");
    peer.expect("/translate", Translated);
    peer.expect("64");
    // The price was accepted before, so no question comes up this time and the 5 golds are debited
    // directly.
    message()->RequestTraduction("fr");
    exchange();
    EXPECT_EQ(writeJson(sent("1", "1")), R"({"credit":0,"debit":5,"libelle":"trad"})");
    EXPECT_THAT(codes, ElementsAre(39, 39, 0));
}

} // namespace
