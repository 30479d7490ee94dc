/*
 * Runs the transport of Connexions against scripted answers and checks what it posts, when it
 * tries again, which errors it reports and how it recovers from an expired session. A test queues
 * answers by batch with peer.expect(), calls a sender and lets time pass with the driver, then
 * reads the recorded events and the posts received. After an expiry the client logs in again by
 * itself and repeats the posts that waited, with the new token. The later tests cover how that
 * re-login can fail, and what becomes of its posts when another login or a logout comes in
 * between.
 */
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "model/playlists/playlist_manager.h"
#include "platform/time/clock.h"
#include "support/online_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The actions of the batch that CnxLobby() posts, in their order on the wire, by which the peer
// picks the answer.
constexpr auto Lobby = "15,1,39";
// This code makes the client log in again and repeat the post. Code 6 does the same, while 4 and 1
// are reported at once.
constexpr auto Expired = R"({"err_ge":2})";

class Transport : public OnlineTest {
protected:
    void SetUp() override {
        options.debug = true;
        boot();
        generalErrors = &record(cnx().OnCnxErreurGenerale);
        lobbyEvents = &record(cnx().OnCnxLobby);
    }

    // The order of the test matters: the popup's instance is looked at only once one is known to
    // be open.
    static bool showsError(const QString& key) {
        return PopupManager::isOpen && PopupManager::instance->messageText->text() == translate(key);
    }

    // A failed transfer gives 9 and a time-out 10; other values are the server's own err_ge. The
    // two lists are pointers because they can be recorded only after boot().
    const QList<int>* generalErrors = nullptr;
    const QList<int>* lobbyEvents = nullptr;
};

TEST_F(Transport, PostsTheFormFieldsInOrderWithAGrowingCounter) {
    logIn();
    // The login is the first post, so it counts as 1 and has no token yet. The message after it is
    // 2 and carries the token that the login brought.
    EXPECT_EQ(peer.last().field("idt"), "1");
    EXPECT_EQ(peer.last().field("token"), "");
    EXPECT_THAT(peer.last().field("idapp").toStdString(), testing::MatchesRegex("[0-9a-f]{32}"))
        << "before the server gives one, an id made up for the run";

    peer.expect("60");
    cnx().CnxEnvoiMessage("9", "1+1=2 & 100%41 \"é\\/\n\t\x7f😀");
    exchange();
    EXPECT_THAT(
        peer.last().fields(),
        ElementsAre(Pair("dde", R"({"60":{"code_adv":"9","msg":"1+1=2 & 100%41 \"\u00e9\\/\n\t\u007f\ud83d\ude00"}})"),
                    Pair("idt", "2"), Pair("token", "token-1"), Pair("idapp", "7"),
                    Pair("version", Settings::VERSION())));
}

TEST_F(Transport, RetriesTheSameFormOnceThenReportsATimeOut) {
    peer.expect(Lobby, Reply::silence(), 2);
    cnx().CnxLobby();
    // The first attempt is given up after about 5 and the second after about 10 more. So there is
    // one post at 5.1 and a second by 5.3, no error yet at 15.5, and error 10 by 15.7.
    driver->wait(5.1);
    EXPECT_EQ(peer.received().size(), 1);
    driver->wait(0.2);
    ASSERT_EQ(peer.received().size(), 2);
    // Equal bodies mean that a retry keeps the counter of the first attempt.
    EXPECT_EQ(peer.received()[0].body, peer.received()[1].body);

    driver->wait(10.2);
    EXPECT_THAT(*generalErrors, IsEmpty());
    driver->wait(0.2);
    EXPECT_THAT(*generalErrors, ElementsAre(10));
    EXPECT_THAT(*lobbyEvents, IsEmpty());
}

TEST_F(Transport, ReadsTheAnswerToTheRetryAndWaitsOnlyInGameTime) {
    peer.expect(Lobby, Reply::silence());
    // An err_ge of "0", even as a text, means no error, so the answer goes on to the lobby event.
    peer.expect(Lobby, R"({"err_ge":"0"})");
    cnx().CnxLobby();
    // With game time stopped, a wait of 20 does not reach the time-out of about 5, so no second
    // post goes out.
    Clock::setTimeScale(0);
    driver->wait(20);
    EXPECT_EQ(peer.received().size(), 1);

    Clock::setTimeScale(1);
    driver->wait(6);
    EXPECT_THAT(*lobbyEvents, ElementsAre(0));
    EXPECT_THAT(*generalErrors, IsEmpty());
}

TEST_F(Transport, ReportsFailuresAndGlobalErrorsWithoutRetryOrRouter) {
    for (const Reply& reply : {Reply::failure(503), Reply(R"({"err_ge":4})"), Reply(R"({"err_ge":"1"})")}) {
        peer.expect(Lobby, reply);
        cnx().CnxLobby();
        exchange();
    }
    // Longer than the two time-outs together, so that a late retry or a late error would still
    // show up here.
    driver->wait(16);
    EXPECT_THAT(*generalErrors, ElementsAre(9, 4, 1));
    EXPECT_THAT(*lobbyEvents, IsEmpty());
}

TEST_F(Transport, OpensTheDefaultErrorForAnAnswerItCannotRead) {
    const auto& notices = record(Connexions::OnServerNotice);
    // Unreadable covers an empty body, a body that is not JSON, JSON that is no object, an err_ge
    // that gives no number, and an unreadable error of the lobby action itself. The last answer
    // also carries a notice, which must not be raised.
    for (const char* answer :
         {"", "<html>", "[1]", R"({"err_ge":"soon"})", R"({"err_ge":{}})", R"({"err15":"x","rep82":{"titre":"t"}})"}) {
        SCOPED_TRACE(answer);
        peer.expect(Lobby, answer);
        cnx().CnxLobby();
        driver->wait(2);
        ASSERT_TRUE(showsError("DefaultError"));
        // The popup is closed before the next answer, or it would pass for the error of that one.
        driver->tap("firstButton");
        driver->wait(2);
        ASSERT_FALSE(PopupManager::isOpen);
    }
    EXPECT_THAT(*lobbyEvents, IsEmpty());
    EXPECT_THAT(*generalErrors, IsEmpty());
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(Transport, AppliesTheReloadOrderThenTheNoticeAfterTheRouter) {
    QStringList steps;
    const auto note = [&steps](const QString& step) {
        // The suffix shows whether the reload order had been applied when the step ran, so a
        // single list proves both the order and the moment.
        steps << step + (PlaylistManager::instance()->reload ? " after reload" : "");
    };
    PlaylistManager::instance()->reload = false;
    cnx().OnCnxLobby.add(recording, [&] { note("router"); });
    Connexions::OnServerNotice.add(recording, [&](const Json& notice) { note(textOf(notice.at("id"))); });

    // The notice stands before the reload order in the answer and yet comes last, so the order of
    // the keys does not count. The null shows that the presence of rep78 is enough.
    peer.expect(Lobby, R"({"rep82":{"id":"notice"},"rep78":null})");
    cnx().CnxLobby();
    exchange();
    EXPECT_THAT(steps, ElementsAre("router", "notice after reload"));
}

TEST_F(Transport, SendsPromoCountersOnceAndNotWithEveryRequest) {
    using enum Connexions::PromoCounter;
    std::map<Connexions::PromoCounter, std::optional<Json>> stored;
    // The exchange empties the store as it hands the counters over, so the same counters cannot be
    // taken twice.
    Connexions::takePromoCounters = [&stored](auto kind) { return std::exchange(stored[kind], {}); };
    const Json counters = Json::parse(R"({"tab_promos":{"3":{"2024-05-01":2}}})");
    stored = {{Seen, counters}, {Clicked, counters}};

    // The first two requests go without counters although some are stored. The first 59 takes both
    // kinds along as 51 and 52, and the second 59 finds none left. CnxPromos() then has nothing to
    // post.
    for (const char* batch : {"53", "2", "59,51,52", "59"})
        peer.expect(batch);
    cnx().CnxPassOublie("ada@example.org");
    cnx().CnxDeconnexion();
    cnx().CnxNbDefisEnAttente();
    cnx().CnxNbDefisEnAttente();
    cnx().CnxPromos();
    exchange();
    EXPECT_EQ(peer.last("59,51,52").batch().at("51"), counters);

    // On their own, nobody reads the answer or minds a failure.
    for (const Reply& reply : {Reply(Expired), Reply::failure(500)}) {
        // Only one kind is stored, so the batch is 52 alone. Even the expiry code starts no
        // re-login here.
        stored[Clicked] = counters;
        peer.expect("52", reply);
        cnx().CnxPromos();
        exchange();
    }
    EXPECT_THAT(*generalErrors, IsEmpty());
    // The hook is static and refers to the local map, so it must be cleared before the map is
    // destroyed.
    Connexions::takePromoCounters = {};
}

TEST_F(Transport, KeepsEveryExpiredPostThroughOneRelogin) {
    logIn();
    const auto& messageEvents = record(cnx().OnCnxEnvoiMessage);
    QStringList answered;
    cnx().OnCnxEnvoiMessage.add(recording, [&] { answered << "message"; });
    cnx().OnCnxLobby.add(recording, [&] { answered << "lobby"; });

    // More posts than there may be re-logins in a row.
    peer.expect("60", Expired, 6);
    peer.expect(Lobby, R"({"err_ge":"6"})");
    // A single login serves all seven posts that expired, the six messages and the lobby.
    peer.expect(Login, loginAnswer("token-2"));
    peer.expect("60", "{}", 6);
    peer.expect(Lobby);
    for (int i = 0; i < 6; ++i)
        cnx().CnxEnvoiMessage("9", "hello");
    cnx().CnxLobby();
    driver->wait(2);

    EXPECT_EQ(messageEvents, QList<int>(6, 0));
    // Index 6 puts the lobby behind the six messages, so the posts that waited are answered in the
    // order in which they were first made.
    EXPECT_EQ(answered.indexOf("lobby"), 6);
    EXPECT_THAT(*generalErrors, IsEmpty());
    // The re-login goes out without the expired token and with the stored password.
    EXPECT_EQ(peer.last(Login).field("token"), "");
    EXPECT_EQ(peer.last(Login).batch().at("0").at("mdp"), "digest-of-ada");
    // The repeated form differs from the first in its token alone, so the counter does not grow.
    EXPECT_EQ(peer.last(Lobby).body, peer.received(Lobby).first().body.replace("token-1", "token-2"));
}

TEST_F(Transport, SendsOnePostAgainAtMostFiveTimes) {
    logIn();
    peer.expect(Login, loginAnswer("token-2"), 5);
    // Six answers for one post, the first and five repeats. Each login in between succeeds, so the
    // limit counts the repeats of the post and not failed logins.
    peer.expect(Lobby, R"({"err_ge":6})", 6);
    cnx().CnxLobby();
    driver->wait(10);
    EXPECT_THAT(*generalErrors, ElementsAre(6));
    EXPECT_THAT(*lobbyEvents, IsEmpty());
}

TEST_F(Transport, GivesUpWhenTheReloginItselfKeepsExpiring) {
    logIn();
    peer.expect(Lobby, Expired);
    // After five logins in a row that expire themselves, error 2 is reported and no sixth is made.
    peer.expect(Login, Expired, 5);
    cnx().CnxLobby();
    driver->wait(10);
    EXPECT_THAT(*generalErrors, ElementsAre(2));
}

TEST_F(Transport, GivesUpWhenTheRequestThatCompletesTheReloginKeepsExpiring) {
    logIn();
    peer.expect(Lobby, Expired);
    // The start of a period in the answer makes the client send request 21 before the re-login is
    // complete. An expiry of that request counts towards the same limit of five, although each
    // login was accepted.
    peer.expect(Login, R"({"rep0":{"token":"t","code_j":"42","periode_deb":"2024-05-06 00:00:00"}})", 5);
    peer.expect("21", Expired, 5);
    cnx().CnxLobby();
    driver->wait(10);
    EXPECT_THAT(*generalErrors, ElementsAre(2));
}

TEST_F(Transport, DropsTheWaitingPostWhenTheReloginIsRefused) {
    logIn();
    peer.expect(Lobby, Expired);
    // An error of the login itself means that the credentials were refused, so the popup opens and
    // the lobby post is given up.
    peer.expect(Login, R"({"err0":2})");
    cnx().CnxLobby();
    driver->wait(2);
    EXPECT_TRUE(showsError("AuthenticationError"));

    peer.expect(Login, loginAnswer("token-2"));
    cnx().CnxConnexion("ada@example.org", "new-digest", "0", "identif");
    driver->wait(2);
    EXPECT_EQ(DataStorage::GetString("Pass_42"), "new-digest");
    // The later login succeeds, but the dropped post is not sent with it.
    EXPECT_THAT(*lobbyEvents, IsEmpty());
}

TEST_F(Transport, KeepsTheWaitingPostWhenTheReloginCannotGetThrough) {
    logIn();
    peer.expect(Lobby, Expired);
    // A failed transfer says nothing about the credentials, so error 9 is reported and the lobby
    // post goes on waiting.
    peer.expect(Login, Reply::failure(502));
    cnx().CnxLobby();
    driver->wait(2);
    EXPECT_THAT(*generalErrors, ElementsAre(9));

    // The next post to expire starts another re-login, and its success sends the lobby post that
    // waited since the first one along with the 59.
    peer.expect("59", Expired);
    peer.expect(Login, loginAnswer("token-2"));
    peer.expect(Lobby);
    peer.expect("59");
    cnx().CnxNbDefisEnAttente();
    driver->wait(2);
    EXPECT_THAT(*lobbyEvents, ElementsAre(0));
}

TEST_F(Transport, ALoginOfThePlayersOwnEndsAReloginThatCouldNotGetThrough) {
    logIn();
    QList<int> failedPosts;
    cnx().OnPostFailed.add(recording, [&failedPosts](const QString&, int post) { failedPosts << post; });
    peer.expect(Lobby, Expired);
    peer.expect(Login, Reply::failure(500));
    cnx().CnxLobby();
    // Read before the wait, during which the login is posted as well.
    const int lobbyPost = cnx().lastPost();
    driver->wait(2);

    peer.expect(Login, loginAnswer("token-2"));
    players().TentativeConnexionManuelle("grace@example.org", "digest-of-grace", "0", false);
    driver->wait(2);
    EXPECT_EQ(DataStorage::GetString("EmailKS_42"), "grace@example.org");
    EXPECT_EQ(DataStorage::GetString("Pass_42"), "digest-of-grace");
    // Credentials that the player enters end the re-login, so the waiting post is not repeated
    // under them. OnPostFailed tells its caller that it is lost.
    EXPECT_EQ(peer.received(Lobby).size(), 1);
    EXPECT_THAT(*lobbyEvents, IsEmpty());
    EXPECT_TRUE(failedPosts.contains(lobbyPost));
}

// Whatever comes late of a re-login's own login, once the player has logged in as someone else: 42's answer, a
// failure, another expiry, or nothing at all.
TEST_F(Transport, TheLateEndOfAReloginLeavesTheNextPlayersLoginAlone) {
    const auto lateEnds = {loginAnswer("token-of-42"), Reply::failure(502), Reply(Expired), Reply::silence()};
    for (const Reply& late : lateEnds) {
        SCOPED_TRACE(late.body.toStdString() + " " + std::to_string(late.status));
        peer.expect(Login, loginAnswer("token-1"));
        players().TentativeConnexionManuelle("ada@example.org", "digest-of-ada", "0", false);
        driver->wait(1);
        ASSERT_EQ(me().Code, "42");
        // Recorded after the first login of the round, so that the one event expected below is
        // Grace's.
        const auto& logins = record(cnx().OnCnxConnexion);
        const auto lobbiesBefore = peer.received(Lobby).size();

        peer.expect(Lobby, Expired);
        // The logins take these answers in turn: silence for the re-login, 77 for the player's own
        // login, and the late end for the retry that the re-login makes after about 5.
        peer.expect(Login, Reply::silence());
        peer.expect(Login, Reply::json({{"rep0", {{"token", "token-of-77"}, {"code_j", "77"}, {"pseudo", "Grace"}}}}));
        peer.expect(Login, late);
        cnx().CnxLobby();
        driver->wait(1);
        players().TentativeConnexionManuelle("grace@example.org", "digest-of-grace", "0", false);
        driver->wait(1);
        ASSERT_EQ(me().Code, "77");
        // Covers the retry of the re-login and, when that meets silence too, its time-out of about
        // 10.
        driver->wait(16);

        EXPECT_EQ(me().Code, "77");
        EXPECT_EQ(players().Token(), "token-of-77");
        EXPECT_THAT(logins, ElementsAre(0));
        EXPECT_EQ(DataStorage::GetString("last_codejoueur"), "77");
        EXPECT_EQ(DataStorage::GetString("EmailKS_77"), "grace@example.org");
        // The late answer must not store the new mail or password under the code 42, nor the old
        // ones under 77.
        EXPECT_EQ(DataStorage::GetString("EmailKS_42"), "ada@example.org");
        EXPECT_EQ(DataStorage::GetString("Pass_42"), "digest-of-ada");
        EXPECT_THAT(*generalErrors, IsEmpty());
        EXPECT_FALSE(PopupManager::isOpen);
        EXPECT_EQ(peer.received(Lobby).size(), lobbiesBefore + 1) << "the post that waited went with the re-login";
    }
}

TEST_F(Transport, TheLateAnswerOfAReloginLeavesALoggedOutPlayerOut) {
    logIn();
    const auto& logins = record(cnx().OnCnxConnexion);
    peer.expect(Lobby, Expired);
    // The re-login hangs while the player logs out with request 2. Its retry then gets a valid
    // answer with token-2, which must not bring the session back.
    peer.expect(Login, Reply::silence());
    peer.expect("2");
    peer.expect(Login, loginAnswer("token-2"));
    cnx().CnxLobby();
    driver->wait(1);
    players().logout();
    driver->wait(1);
    ASSERT_FALSE(cnx().IsConnexionOk());
    driver->wait(6);

    EXPECT_EQ(peer.received(Login).size(), 3) << "the re-login's retry was answered";
    EXPECT_FALSE(cnx().IsConnexionOk());
    EXPECT_EQ(players().Token(), "");
    EXPECT_THAT(logins, IsEmpty());
    EXPECT_THAT(*lobbyEvents, IsEmpty());
    EXPECT_EQ(DataStorage::GetString("last_codejoueur"), "");
}

// Logins that the game makes by itself stand in for a re-login that could not get through, and send what waited for it.
TEST_F(Transport, ALoginOfTheGamesOwnSendsThePostsThatWaitedForTheRelogin) {
    Settings::doCnxApresPause = true;
    peer.allow("/*", Reply::failure(404));
    const std::vector<std::pair<const char*, std::function<void()>>> logins{
        {"automatic", [] { players().TentativeConnexionAutomatique(false); }},
        {"period end", [] { players().DoConnexion(); }},
        {"long pause", [] { cnx().Reinit(); }},
    };
    for (const auto& [name, login] : logins) {
        SCOPED_TRACE(name);
        logIn();
        peer.expect(Lobby, Expired);
        peer.expect(Login, Reply::failure(500));
        cnx().CnxLobby();
        driver->wait(2);
        // Counted after the failed re-login, so that a growth of one below is the waiting post
        // going out again.
        const auto sentBefore = peer.received(Lobby).size();

        peer.expect(Login, loginAnswer("token-2"));
        peer.expect(Lobby);
        login();
        driver->wait(2);
        EXPECT_EQ(peer.received(Lobby).size(), sentBefore + 1);
        EXPECT_EQ(peer.last(Lobby).field("token"), "token-2");
        // These logins use the stored credentials, so the password in storage stays what it was.
        EXPECT_EQ(DataStorage::GetString("Pass_42"), "digest-of-ada");
    }
}

TEST_F(Transport, LogsBatchesAndAnswersWithoutTheirSecrets) {
    logIn();
    peer.expect("18");
    cnx().CnxProfil(1, "registration-id", -1);
    exchange();
    // The first name stands in the login batch and the second in its answer. Finding both proves
    // that posts and answers are logged, without which the missing secrets would prove nothing.
    EXPECT_TRUE(logged("langue_jeu"));
    EXPECT_TRUE(logged("code_j"));
    for (const char* secret : {"digest-of-ada", "token-1", "registration-id"})
        EXPECT_FALSE(logged(secret)) << secret;
}

} // namespace
