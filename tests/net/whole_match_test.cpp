/*
 * Plays one match from login to result against a scripted peer, with a restart of the program in
 * the middle. The test runs in two processes: the outer one starts its own executable again with
 * FirstRunFolder set, and that inner run logs in, draws a challenge and gives two answers. The
 * outer one then boots on the same data folder, logs in from what was stored there, resumes the
 * match at its third question and finishes it. The halves share that folder, so the inner run must
 * have ended before the outer one boots.
 */
#include "core/storage/data_storage.h"
#include "model/match/defi.h"
#include "model/match/pre_defi.h"
#include "model/match/question.h"
#include "model/playlists/playlist.h"
#include "support/online_test.h"

#include <QCoreApplication>
#include <QProcess>

using testing::ElementsAre;

namespace {

// The test starts itself once more with this variable naming the data folder, to play the run before the restart.
constexpr auto FirstRunFolder = "LEITMOTIF_FIRST_RUN_FOLDER";

// Code 3 here is the id_playlist of the challenge, which is how the match comes by the title
// Westerns.
constexpr auto LoginAnswer = R"({"rep0":{"token":"token-1","code_j":"42","idapp":"7","pseudo":"Ada"},
    "rep69":{"tab_codes_pl":[{"code":"3","lib":"Westerns"}]}})";

Json challenge() {
    Json questions;
    for (const char* id : {"1", "2", "3", "4", "5"})
        questions.push_back({{"libq", "Which film?"},
                             {"id_film", id},
                             {"id_musique", id},
                             {"lib_film", "Film"},
                             {"lib_musique", "Theme"},
                             {"fournisseur_musique", "4"},
                             {"lib_rep0", "A"},
                             {"lib_rep1", "B"},
                             {"lib_rep2", "C"},
                             {"lib_rep3", "D"}});
    // The right choices by question are 2, 1, 0, 3, 1. Both processes are served this same
    // challenge, so the answers given before the restart fit the match that is resumed.
    return {{"id_defi", "500"},
            {"tab_questions", questions},
            {"tab_reponses", {"2", "1", "0", "3", "1"}},
            {"pseudo_adv", "Bob"},
            {"code_adv", "9"},
            {"id_playlist", "3"}};
}

// The connection, the model and the routers together, without any screen.
class WholeMatch : public OnlineTest {
protected:
    WholeMatch() {
        // Has to be set before boot(): the inner run takes over the outer run's folder, while the
        // outer run, without the variable, keeps its own.
        options.dataDir = qEnvironmentVariable(FirstRunFolder, options.dataDir);
        peer.allow("/images/playlists/3.png", Reply::failure(404));
    }

    // myTurn is the text of a JSON array with one object for each match that awaits the player.
    void readLobby(const char* myTurn) {
        peer.expect("15,1,39",
                    Reply::json({{"rep15", {{"tab_mon_tour", Json::parse(myTurn)}}}, {"rep1", {{"solde", "120"}}}}));
        cnx().CnxLobby();
        exchange();
        EXPECT_EQ(me().Golds(), 120);
    }

    void playUntilTheRestart() {
        boot();
        peer.expect(Login, LoginAnswer);
        players().TentativeConnexionManuelle("ada@example.org", "digest-of-ada", "0", false);
        exchange();
        readLobby("[]");

        peer.expect("8,1", Reply::json({{"rep8", challenge()}}));
        players().NouveauDefi("3", nullptr, false);
        exchange();
        const DefiPtr defi = players().DefiEnCours;
        ASSERT_TRUE(defi && defi->LaPlaylist);
        EXPECT_EQ(defi->LaPlaylist->title, "Westerns");
        EXPECT_EQ(defi->DonneReponse(0, 2, 0), 3200);
        // The second right answer in a row adds 300 to the 1775 earned by its time of 2210, which
        // makes the 2075 that is sent at the end.
        EXPECT_EQ(defi->DonneReponse(1, 1, 2210), 1775 + 300);
    }

    void runTheFirstHalfInAnotherProcess() {
        QProcess firstRun;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(FirstRunFolder, options.dataDir);
        firstRun.setProcessEnvironment(environment);
        firstRun.setProcessChannelMode(QProcess::MergedChannels);
        // The filter picks this very test. The variable in its environment sends the inner run
        // down the other branch, so it starts no third process.
        firstRun.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WholeMatch.*"});
        ASSERT_TRUE(firstRun.waitForFinished(-1));
        ASSERT_TRUE(firstRun.exitStatus() == QProcess::NormalExit && firstRun.exitCode() == 0)
            << firstRun.readAll().toStdString();
    }
};

TEST_F(WholeMatch, IsPlayedToItsResultAcrossARestart) {
    if (qEnvironmentVariableIsSet(FirstRunFolder))
        return playUntilTheRestart();
    // An ASSERT inside a helper leaves only the helper, so it takes this macro to stop the test
    // when the inner run fails.
    ASSERT_NO_FATAL_FAILURE(runTheFirstHalfInAnotherProcess());

    boot();
    peer.expect(Login, LoginAnswer);
    ASSERT_TRUE(players().TentativeConnexionAutomatique(false));
    exchange();
    // No password is given in this process, so the digest can only come from the data folder.
    EXPECT_EQ(peer.last(Login).batch().at("0").at("mdp"), "digest-of-ada");
    EXPECT_EQ(peer.last(Login).field("idapp"), "7");
    readLobby(R"([{"code_adv":"9","nom_adv":"Bob","id_playlist":"3","score_moi":"0","score_adv":"0"}])");
    ASSERT_EQ(players().DefisAJouer.size(), 1);

    peer.expect("17,1,9", Reply::json({{"rep17", challenge()}}));
    players().DefisAJouer.first()->Jouer();
    exchange();
    const DefiPtr defi = players().DefiEnCours;
    ASSERT_TRUE(defi);
    // Counted from 0: questions 0 and 1 were answered before the restart.
    ASSERT_EQ(defi->QuestionEnCours(), 2);

    // The login expires just as the answers leave.
    const auto& sent = record(cnx().OnCnxEnvoiReponses);
    const Json results(5, {{"rep_adv", "1"}, {"temps_adv", "4000"}, {"score_adv", "800"}});
    // Three exchanges in this order: the answers are refused with err_ge 2, a new login brings
    // token-2, and the answers are sent again.
    peer.expect("11,1,9", R"({"err_ge":2})");
    peer.expect(Login, loginAnswer("token-2"));
    peer.expect("11,1,9", Reply::json({{"rep11", {{"exp", "41"}}},
                                       {"rep9",
                                        {{"id_defi", "500"},
                                         {"tab_questions", results},
                                         {"score_moi", "7915"},
                                         {"score_adv", "4000"},
                                         {"termine", "1"}}},
                                       {"rep1", {{"solde", "135"}}}}));
    // The streak starts again after a resumption.
    EXPECT_EQ(defi->DonneReponse(2, 0, 2000), 1800);
    EXPECT_EQ(defi->DonneReponse(3, 0, 900), 0);
    // The fifth answer completes the match, and the answers leave without a further call from the
    // test.
    EXPECT_EQ(defi->DonneReponse(4, 1, 10000), 840);
    driver->wait(2);

    EXPECT_EQ(writeJson(peer.last("11,1,9").batch().at("11").at("tab_reponses")),
              R"({"0":{"id_reponse":2,"chrono":0,"score":3200},"1":{"id_reponse":1,"chrono":2210,"score":2075},)"
              R"("2":{"id_reponse":0,"chrono":2000,"score":1800},"3":{"id_reponse":0,"chrono":900,"score":0},)"
              R"("4":{"id_reponse":1,"chrono":10000,"score":840}})");
    EXPECT_THAT(sent, ElementsAre(0));
    EXPECT_TRUE(defi->IsTermine);
    // 3200 + 2075 + 1800 + 0 + 840 = 7915, and the opponent has 5 times 800.
    EXPECT_EQ(defi->ScoreMoi(), 7915);
    EXPECT_EQ(defi->ScoreLautre(), 4000);
    EXPECT_EQ(defi->getReponseAdversaire(4)->Score, 800);
    EXPECT_EQ(me().Golds(), 135);
    EXPECT_TRUE(players().DefisAJouer.isEmpty());
    // With the result in, the stored progress of match 500 is gone, so a later start finds nothing
    // to resume under this key.
    EXPECT_FALSE(DataStorage::HasKey("id500"));
}

} // namespace
