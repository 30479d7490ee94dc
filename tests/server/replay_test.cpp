#include "tests/server/client.h"
#include "tests/server/raw_peer.h"

#include <sys/socket.h>
#include <sys/wait.h>

namespace {

const Json spend{{"1", {{"credit", 0}, {"debit", 7}, {"libelle", "debit_50/50"}}}};

// Where the server dies while it answers a post.
enum class Death { BeforeTheCommit, AfterTheCommit, OnTheAnswersFirstByte, AfterTheAnswer };

// What a guest who spent 7 of his 300 gold gets when the game sends that post again, as it does after a time-out, to
// the server started again on the same data: it is applied once whatever moment the server died, and what was
// answered is there.
TEST(Replays, APostIsAppliedOnceWhereverTheServerDies) {
    const std::pair<const char*, Death> deaths[] = {
        {"before the commit", Death::BeforeTheCommit},
        {"between the commit and the kept answer", Death::AfterTheCommit},
        {"on the answer's first byte", Death::OnTheAnswersFirstByte},
        {"once the answer has come", Death::AfterTheAnswer},
    };
    for (const auto& [moment, death] : deaths) {
        SCOPED_TRACE(moment);
        RunningServer server;
        Client guest{server};
        guest.madeUpInstallation = "4e0d2a";
        guest.logIn({{"invite", "1"}});
        if (death == Death::BeforeTheCommit || death == Death::AfterTheCommit)
            server.restart({"--fault-point", death == Death::BeforeTheCommit ? "before-commit" : "after-commit"});
        guest.prepare(spend);

        std::optional<Json> answered;
        if (death == Death::BeforeTheCommit || death == Death::AfterTheCommit) {
            EXPECT_THROW(guest.postAgain(), std::runtime_error);
            const int status = server.ended();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 70) << "ended at the fault point: " << status;
        } else if (death == Death::OnTheAnswersFirstByte) {
            const std::string request = postWith(lengthOf(httplib::detail::params_to_query_str(guest.lastForm)),
                                                 httplib::detail::params_to_query_str(guest.lastForm));
            const int peer = connectTo(server);
            ASSERT_EQ(send(peer, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
            char first = 0;
            EXPECT_EQ(recv(peer, &first, 1, 0), 1);
            server.kill();
            close(peer);
        } else {
            answered = guest.postAgain();
            EXPECT_EQ(answered->at("rep1").at("solde"), "293");
            server.kill();
        }

        server.restart();
        const Json again = guest.postAgain();
        if (death == Death::BeforeTheCommit)
            EXPECT_EQ(again.at("rep1").at("solde"), "293") << "run, as nothing of it was committed";
        else if (death == Death::AfterTheCommit)
            EXPECT_EQ(again, Json({{"err_ge", 3}})) << "not run again, and not kept";
        else if (again.at("err_ge") != 3)
            EXPECT_EQ(again.at("rep1").at("solde"), "293") << "its kept answer";
        if (answered && again.at("err_ge") == 0)
            EXPECT_EQ(again, *answered);
        EXPECT_EQ(guest.gold(), "293");
    }
}

using KeptAnswers = ServerTest;

// An installation id is the client's to choose: under many of them, one player still keeps answers for himself alone,
// within his own bounds, and cannot push out another's.
TEST_F(KeptAnswers, OnePlayerUnderManyInstallationIdsCannotMakeAnotherLoseHisAnswer) {
    // Answers of 512 KiB, of which 40 take more than all owners together may keep.
    addMessages(server, ann.code, bob.code, 3000);
    const Json spent = bob.post(spend);
    for (int i = 0; i < 40; ++i) {
        Client elsewhere{server, ann.token};
        elsewhere.installation = "made-up-" + std::to_string(i);
        elsewhere.prepare({{"58", {{"code_adv", bob.code}, {"maj", "0"}}}});
        const std::string opened = server.post("/serveur/serveur.php", elsewhere.lastForm).body;
        ASSERT_GT(opened.size(), 500U << 10);
        ASSERT_NE(opened.find(R"("err58":0)"), std::string::npos);
    }
    EXPECT_EQ(bob.postAgain(), spent);
    EXPECT_EQ(bob.gold(), "293");
}

} // namespace
