/*
 * Plays matches between ann, bob, guests and house players through the server's numbered requests,
 * and checks the scores, gold, lobby entries, rankings and error numbers that come back. A turn
 * starts from a challenge or a reply, whose questions are then answered from a string with one
 * letter per question, R for right and W for wrong. Steps within a test build on one another, so
 * their order matters to the expected sums. Restarts come between steps to show that matches
 * outlive the process, or to change its options.
 */
#include "tests/server/client.h"

namespace {

using Matches = ServerTest;

// Asking for "encours" still gives a match that both players have finished; without a match to
// show, the answer equals none.
Json result(Client& me, const Client& other, const char* chronology) {
    return me.ask(9, {{"code_adv", other.code}, {"chronologie", chronology}});
}

TEST_F(Matches, ADuelSurvivesARestartBetweenItsTurns) {
    const Json challenge = ann.challenge(bob.code);
    // A challenge stays out of bob's lobby until ann has played her side.
    EXPECT_EQ(bob.lobbyEntry("tab_mon_tour", ann.code), nullptr);
    const Json sent = ann.play(challenge, "RRRRR");
    EXPECT_EQ(sent["score_moi"], "11100");
    EXPECT_EQ(sent["exp"], "3");
    EXPECT_EQ(result(ann, bob, "encours")["termine"], "0");
    EXPECT_EQ(ann.lobbyEntry("tab_adv_tour", bob.code)["score_moi"], "11100");

    // Ann's turn is in and bob's is not, so what he is dealt next must come from what the server
    // has stored.
    server.restart();

    EXPECT_EQ(bob.lobbyEntry("tab_mon_tour", ann.code)["score_adv"], "11100");
    const Json reply = bob.reply(ann.code);
    // Both sides get the same questions in the same order, and bob also receives ann's answers,
    // which match the challenge's tab_reponses because she had them all right.
    EXPECT_EQ(column(reply["tab_questions"], "lib_rep2"), column(challenge["tab_questions"], "lib_rep2"));
    EXPECT_EQ(column(reply["tab_reponses_adv"], "rep"), challenge["tab_reponses"]);
    bob.play(reply, "RRWRW");

    const Json outcome = result(bob, ann, "encours");
    // A right answer gives 1800 here, or 2100 straight after another right one. The wrong third
    // ends the run, so the fourth is back at 1800: 1800 + 2100 + 1800 = 5700.
    EXPECT_EQ(column(outcome["tab_questions"], "score_moi"), Json({"1800", "2100", "0", "1800", "0"}));
    EXPECT_EQ(outcome["score_moi"], "5700");
    EXPECT_EQ(outcome["score_adv"], "11100");
    EXPECT_EQ(outcome["score_periode_moi"], "0");
    EXPECT_EQ(outcome["score_periode_adv"], "1");
    EXPECT_EQ(outcome["termine"], "1");
    EXPECT_EQ(ann.gold(), "315");
    EXPECT_EQ(bob.gold(), "305");
    EXPECT_EQ(ann.lobbyEntry("tab_adv_tour", bob.code), nullptr);
    EXPECT_EQ(bob.lobbyEntry("tab_mon_tour", ann.code), nullptr);

    const Json versus = bob.ask(46, {{"type_clsst", "global_film"}, {"adv", "1"}});
    EXPECT_EQ(column(versus["tab_joueurs"], "nom_adv"), Json({"ann", "bob"}));
    EXPECT_EQ(column(versus["tab_joueurs"], "rating_adv"), Json({"11100", "5700"}));
    EXPECT_EQ(column(versus["tab_joueurs"], "evo"), Json({"1", "1"})) << "neither was ranked this morning";
    EXPECT_EQ(versus["rang_moi"], "2");
    server.restart();
    EXPECT_EQ(bob.ask(46, {{"type_clsst", "global_film"}, {"adv", "1"}})["tab_joueurs"], versus["tab_joueurs"])
        << "summed up again";
    EXPECT_EQ(ann.ask(46, {{"type_clsst", "global_film"}, {"moi", "1"}})["rating_cine_moi"], "11100");
    Client eve{server};
    eve.logIn({{"invite", "1"}});
    EXPECT_EQ(eve.ask(46, {{"type_clsst", "global_film"}, {"adv", "1"}})["tab_joueurs"], Json::object())
        << "no opponent yet";
    // The six house players, counted alone in the last test, with ann and bob.
    EXPECT_EQ(bob.ask(46, {{"type_clsst", "global_film"}, {"moi", "1"}})["tab_joueurs"].size(), 8U);
    EXPECT_EQ(bob.ask(46, {{"type_clsst", "global_tv"}})["rang_moi"], "0");
}

TEST_F(Matches, TheChallengerIsShownTheOutcomeUntilHePlaysAgain) {
    duel("RWWWW", "RWWWW");
    EXPECT_EQ(ann.gold(), "305") << "a draw";
    EXPECT_EQ(result(bob, ann, "prec"), none);
    // Bob's new match leaves the old outcome under "prec" for ann, even after he has played; it
    // goes once she has played her own turn.
    bob.play(bob.challenge(ann.code, "binge"), "WWWWW");
    EXPECT_EQ(result(ann, bob, "prec")["id_playlist"], "classics");
    ann.play(ann.reply(bob.code), "RRRRR");
    EXPECT_EQ(result(ann, bob, "prec"), none);
    EXPECT_EQ(ann.ask(77, {{"code_adv", bob.code}})["id_playlist"], "binge");
    // The empty item and the code "gone" take no place in the table, so its first entry is ann,
    // with her 11100.
    EXPECT_EQ(bob.ask(39, {{"lst_code", ",gone," + ann.code}})["tab_joueurs"][0]["score_adv"], "11100");
}

// Error 19 refuses a player out of turn, 20 one who has no such match, 10 a second challenge to
// the same opponent while one is open; 0 means no error.
TEST_F(Matches, OnlyThePlayerWhoseTurnItIsMayPlay) {
    const Json again{{"id_playlist", "classics"}, {"code_adv", bob.code}};
    const Json challenge = ann.challenge(bob.code);
    EXPECT_EQ(bob.errorOf(17, {{"code_adv", ann.code}}), 19);
    // Three answers to five questions are refused without using up the turn, since the full five
    // are accepted next.
    EXPECT_EQ(ann.errorOf(11, answersTo(challenge, "RRR")), 6);
    ann.play(challenge, "RRRRR");
    EXPECT_EQ(ann.errorOf(11, answersTo(challenge, "RRRRR")), 19);
    EXPECT_EQ(ann.errorOf(8, again), 10);

    Client eve{server};
    eve.logIn({{"invite", "1"}});
    EXPECT_EQ(eve.errorOf(17, {{"code_adv", ann.code}}), 20);
    EXPECT_EQ(eve.errorOf(16, {{"code_adv", ann.code}, {"action", 2}}), 20);
    EXPECT_EQ(result(eve, ann, "encours"), none);

    // Action 1 keeps the match in ann's lobby, with etat 2. Action 2 ends it, so bob's reply finds
    // nothing and the challenge refused with 10 above is now accepted.
    ann.ask(16, {{"code_adv", bob.code}, {"action", 1}});
    EXPECT_EQ(ann.lobbyEntry("tab_adv_tour", bob.code)["etat"], "2");
    bob.ask(16, {{"code_adv", ann.code}, {"action", 2}});
    EXPECT_EQ(bob.errorOf(17, {{"code_adv", ann.code}}), 20);
    EXPECT_EQ(ann.errorOf(8, again), 0);
}

TEST_F(Matches, ATurnThatNamesItsMatchLandsOnlyThere) {
    Client annElsewhere{server};
    annElsewhere.logIn(credentials("ann", "identif"));
    const Json dealtHere = ann.challenge(bob.code);
    const Json dealtThere = annElsewhere.ask(8, {{"id_playlist", "binge"}, {"code_adv", bob.code}, {"type_crea", 10}});
    // With equal ids the refusals below would prove nothing.
    ASSERT_NE(dealtThere["id_defi"], dealtHere["id_defi"]);

    const auto naming = [](const Json& challenge, const Json& id) {
        Json turn = answersTo(challenge, "RRRRR");
        turn["id_defi"] = id;
        return turn;
    };
    Client guest{server};
    const Json welcome = guest.logIn({{"invite", "1"}}).at("rep15").at("tab_mon_tour").at(0);
    // The guest's own match supplies an id that exists but is not ann's, unlike 999999.
    const Json bystanders = guest.reply(welcome["code_adv"]);
    EXPECT_EQ(ann.errorOf(11, naming(dealtHere, dealtHere["id_defi"])), 20) << "replaced by the other session";
    EXPECT_EQ(ann.errorOf(11, naming(dealtThere, "999999")), 20);
    EXPECT_EQ(ann.errorOf(11, naming(dealtThere, bystanders["id_defi"])), 20) << "somebody else's match";
    // Coming after the refusals, this also shows that none of them used up the match.
    EXPECT_EQ(annElsewhere.errorOf(11, naming(dealtThere, dealtThere["id_defi"])), 0);
    EXPECT_EQ(bob.reply(ann.code)["id_playlist"], "binge");
}

TEST_F(Matches, AnInflatedScoreIsLoweredToWhatTheRulesGive) {
    Json answers = answersTo(ann.challenge(bob.code), "RRWRR");
    // The second answer is slower than the first, yet its 2075 comes close to 2129 because it
    // follows a right one. The third gives 0 for being wrong, whatever its time, and the fourth,
    // at 20000, only 150.
    const int times[] = {1534, 2210, 0, 20000, 0};
    for (int i = 0; Json & answer : answers["tab_reponses"])
        answer.update({{"chrono", times[i++]}, {"score", 99999}});
    ann.ask(11, answers);
    EXPECT_EQ(column(result(ann, bob, "encours")["tab_questions"], "score_moi"),
              Json({"2129", "2075", "0", "150", "3500"}));
}

TEST_F(Matches, AnInterruptedSoloMatchWaitsInTheLobbyAndPaysNothing) {
    const Json solo = ann.challenge("0");
    EXPECT_NE(ann.lobbyEntry("tab_mon_tour", "0"), nullptr);
    // Replying to "0" takes up the same match instead of dealing another.
    EXPECT_EQ(ann.reply("0")["id_defi"], solo["id_defi"]);
    ann.play(solo, "RRRRR");
    EXPECT_EQ(ann.ask(9, {{"code_adv", "0"}, {"chronologie", "encours"}})["score_moi"], "11100");
    EXPECT_EQ(ann.ask(9, {{"code_adv", "0"}, {"chronologie", "prec"}}), none);
    EXPECT_EQ(ann.lobbyEntry("tab_mon_tour", "0"), nullptr);
    EXPECT_EQ(ann.gold(), "300");
    EXPECT_EQ(ann.ask(69)["tab_codes_pl"][0]["expj"], "3");
}

TEST_F(Matches, HousePlayersGreetPlayAndRematchAfterTheirDelay) {
    EXPECT_EQ(column(ann.ask(15)["tab_mon_tour"], "nom_adv"), Json::array({"Usher (house)"}));
    // With this delay the house player has not answered yet when the lobby is read, so the match
    // is seen waiting for it.
    server.restart({"--house-delay", "600"});
    const Json challenge = ann.challenge("");
    const std::string house = challenge["code_adv"];
    ann.play(challenge, "RRRRR");
    EXPECT_NE(ann.lobbyEntry("tab_adv_tour", house), nullptr);

    // Without the option the house player gets to play. Ann wins, going from 300 to 315, and its
    // rematch moves the finished match to "prec".
    server.restart();
    EXPECT_NE(ann.lobbyEntry("tab_mon_tour", house), nullptr);
    EXPECT_EQ(ann.gold(), "315");
    EXPECT_EQ(ann.ask(9, {{"code_adv", house}, {"chronologie", "prec"}})["id_defi"], challenge["id_defi"]);

    // Of six house players, one greeted ann and another has rematched her, which leaves 6 - 2 = 4.
    // A challenge occupies its opponent even unplayed, so a fifth finds nobody.
    for (int free = 4; free > 0; --free)
        ann.challenge("");
    EXPECT_EQ(ann.errorOf(8, {{"id_playlist", "classics"}, {"code_adv", ""}}), 21);
}

TEST_F(Matches, ANewPeriodEmptiesTheRankingAndSumsUpTheLastOne) {
    duel("RRRRR", "WWWWW");
    duel("RWWWW", "RRWWW", "binge");
    duel("RWWWW", "WWWWW");
    server.restart({"--period-seconds", "3600"});

    const Json periods = ann.ask(21, {{"prec", "1"}, {"encours", "1"}});
    // Ann's score is 11100 + 1800 + 1800 = 14700. She wins the first and third duels and loses the
    // second, for 15 + 5 + 15 = 35, and 2 wins to 1 count bob as one opponent beaten.
    EXPECT_EQ(periods["tab_precedente"], Json::parse(R"({"score":"14700","nb_adv":"1","nb_adv_gagnes":"1",
        "nb_adv_perdus":"0","nb_defis":"3","nb_defis_gagnes":"2","nb_defis_perdus":"1","gains":"35"})"));
    EXPECT_EQ(periods["tab_adv_precedente"][0]["pseudo_adv"], "bob");
    EXPECT_EQ(periods["tab_encours"]["nb_defis"], "0");
    EXPECT_EQ(result(ann, bob, "prec")["passe"], "1");
    EXPECT_EQ(ann.ask(46, {{"type_clsst", "global_film"}})["tab_joueurs"].size(), 6U) << "the house players alone";
}

} // namespace
