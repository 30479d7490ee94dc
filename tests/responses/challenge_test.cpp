/*
 * Feeds answers of the server to their routers and checks the match they leave behind. Who
 * challenges whom decides where each value goes: the server speaks of "moi" and "adv", the match
 * of challenger and opponent, and a reply to a match already played swaps the two. An envelope may
 * also carry a result, which belongs to the current or the previous match according to the
 * connection's state.
 */
#include "core/storage/data_storage.h"
#include "model/match/defi.h"
#include "model/match/fiche_film.h"
#include "responses/answer_test.h"

namespace {

class ChallengeAnswer : public AnswerTest {
protected:
    // The baseline that other tests alter: two equal questions but only one right answer, so the
    // second question has none, which reads as -1.
    static Json challenge() {
        const Json question = json(R"({"libq": "Which film?", "id_film": "12", "id_musique": "8", "lib_film": "B",
            "lib_musique": "Theme", "fournisseur_musique": "4", "lib_rep0": "A", "lib_rep1": "B", "lib_rep2": "C",
            "lib_rep3": "D"})");
        Json payload = json(R"({"id_defi": "77", "tab_reponses": ["1"], "pseudo_adv": "Ann", "code_adv": "5",
            "exp_adv": "30", "exp": "", "solde": "90", "id_playlist": "P1", "msg": 2, "video": "1"})");
        payload["tab_questions"] = Json::array({question, question});
        return payload;
    }

    // A reply to a challenger who has played.
    static Json secondTurn() {
        // The opponent's answers are the only difference from challenge(), and what makes this a
        // second turn.
        Json payload = challenge();
        payload["tab_reponses_adv"] = json(R"([{"rep": "1", "temps": "1500", "score": "2150"}])");
        return payload;
    }

    // Holds some unusable values on purpose: an empty answer, and a bare 7 where a link is
    // expected.
    static Json result() {
        return json(R"({"id_defi": "76", "score_moi": "10", "score_adv": "20", "score_periode_moi": "1",
            "score_periode_adv": "2", "exp_adv": "25", "termine": "1", "msg": -998,
            "tab_questions": [{"id_film": "12", "id_affiche": "34", "synchro": "ok", "rep_moi": "", "temps_moi": "900",
                               "score_moi": "10", "rep_adv": "3"}],
            "tab_liens": [[{"id_fournisseur": "4", "type": "1"}], [], [7]]})");
    }

    static Defi& current() { return *thePlayers().DefiEnCours; }
};

TEST_F(ChallengeAnswer, ANewChallengeComesWithThePreviousMatch) {
    // These two settings make the result in the same envelope count for the previous match, not
    // the new one.
    theConnection().chronologieResultatPartie = "prec";
    theConnection().etape = 1;
    ASSERT_EQ(route(retourNouveauDefi, theConnection().OnCnxNouveauDefi, {{"rep8", challenge()}, {"rep9", result()}}),
              Codes{0});
    EXPECT_TRUE(current().isChallenger() && current().Video && current().LaPlaylist);
    EXPECT_EQ(current().IdDefi, "77");
    EXPECT_EQ(current().Questions[1]->Reponses, QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ((Codes{current().getBonneReponse(0), current().getBonneReponse(1)}), (Codes{1, -1}));
    EXPECT_EQ((Codes{current().Adversaire->Exp, current().Adversaire->NbMess, localPlayer().Golds()}),
              (Codes{30, 2, 90}));

    const DefiPtr previous = thePlayers().DefiPrecedent;
    ASSERT_TRUE(previous);
    // The same person stands in both matches with different experience, 30 now and 25 then, so
    // each match needs its own player object.
    EXPECT_NE(previous->Adversaire, current().Adversaire);
    EXPECT_EQ(previous->Adversaire->Pseudo(), "Ann");
    EXPECT_EQ((Codes{previous->ScoreDefieur, previous->ScoreAdversaire, previous->Adversaire->ExpDefiPrec}),
              (Codes{10, 20, 25}));
    const Question& question = *previous->Questions[0];
    // The poster's id, 34, wins over the film's id, 12.
    EXPECT_EQ(question.IdFilm, "34");
    // An empty answer reads as -1, while its time and score are kept.
    EXPECT_EQ(question.ReponseDefieur, (Reponse{-1, 900, 10}));
    EXPECT_EQ(question.Liens.size(), 1);
    EXPECT_EQ(thePlayers().DefiEnErreur, "0");
}

TEST_F(ChallengeAnswer, AReplyIsASecondTurnOnlyWhenTheOpponentHasPlayed) {
    theConnection().chronologieResultatPartie = "prec";
    theConnection().etape = 2;
    retourRepondre({{"rep17", secondTurn()}, {"rep9", result()}});
    // On a second turn the local player is the opponent, and the one who sent the match is the
    // challenger.
    EXPECT_EQ(current().Adversaire, thePlayers().moi);
    EXPECT_EQ(current().TourEnCours, 1);
    EXPECT_EQ(current().Questions[0]->ReponseDefieur, (Reponse{1, 1500, 2150}));
    EXPECT_EQ(thePlayers().DefiPrecedent->Adversaire->Code, "5");
    // The balance of 90 inside a reply is not used; a reply's balance comes from the "rep1" part
    // of its envelope.
    EXPECT_EQ(localPlayer().Golds(), 0);

    retourRepondre({{"rep17", challenge()}, {"rep9", result()}});
    EXPECT_TRUE(current().isChallenger());
    EXPECT_EQ(thePlayers().DefiPrecedent->Adversaire->Code, "5");
}

TEST_F(ChallengeAnswer, AnUnreadableChallengeIsReportedOnceAndChangesNoMatch) {
    // Each fault replaces one value of a good payload. Three right answers for two questions are a
    // fault, while one for two is not.
    const std::pair<const char*, Json> faults[] = {
        {"/tab_questions", nullptr}, {"/tab_questions/1", Json::object()}, {"/tab_questions/0/libq", 5},
        {"/tab_reponses/0", "one"},  {"/tab_reponses", {"0", "1", "2"}},   {"/exp_adv", "much"},
    };
    Connexions& cnx = theConnection();
    for (const auto& [path, value] : faults) {
        SCOPED_TRACE(path);
        Json payload = challenge();
        // Assigning through a JSON pointer reaches the nested value and leaves the rest of the
        // payload as it was.
        payload[Json::json_pointer(path)] = value;
        EXPECT_EQ(route(retourNouveauDefi, cnx.OnCnxNouveauDefi, {{"rep8", payload}}), Codes{25});
        EXPECT_EQ(route(retourRepondre, cnx.OnCnxRepondreDefi, {{"rep17", payload}, {"rep1", {{"solde", 4}}}}),
                  Codes{26});
        // The balance beside an unreadable reply is still taken over.
        EXPECT_EQ(localPlayer().Golds(), 4);
        EXPECT_EQ(thePlayers().DefiEnErreur, "77");
    }
    const Json withoutQuestions = json(R"({"rep8": {"id_defi": "77", "tab_questions": []}})");
    EXPECT_EQ(route(retourNouveauDefi, cnx.OnCnxNouveauDefi, withoutQuestions), Codes{25});
    // No fault above may have left a half-read match behind.
    EXPECT_FALSE(thePlayers().DefiEnCours);
}

TEST_F(ChallengeAnswer, AnUnreadableResultMattersOnlyForTheCurrentMatch) {
    retourNouveauDefi({{"rep8", challenge()}});
    const Json envelope = json(R"({"rep9": {"tab_questions": [{"bonne_reponse": "x"}]}})");
    // Without the "prec" setting the result is meant for the current match, so failing to read it
    // is reported as 27.
    EXPECT_EQ(route(retourResultatPartie, theConnection().OnCnxResultatPartie, envelope), Codes{27});

    theConnection().chronologieResultatPartie = "prec";
    // Gives the previous match a value, so that the last check can see it dropped; the event still
    // reports 0, as the current match is not affected.
    thePlayers().DefiPrecedent = thePlayers().DefiEnCours;
    EXPECT_EQ(route(retourResultatPartie, theConnection().OnCnxResultatPartie, envelope), Codes{0});
    EXPECT_FALSE(thePlayers().DefiPrecedent);
}

TEST_F(ChallengeAnswer, TheResultOfASecondTurnPutsEachValueOnItsOwnSide) {
    // Ann, code 5, is in the lobby's list at first; once the answers are sent only "4" may remain
    // there.
    retourLobby(json(R"({"rep15": {"tab_mon_tour": [{"code_adv": "4"}, {"code_adv": "5"}]}})"));
    retourRepondre({{"rep17", secondTurn()}});
    const Json sent = json(R"({"jaime": ["0", "1"], "exp": "44", "exp_adv": "55",
        "tab_liens": [[], [{"url": "u", "id_fournisseur": "1", "type": "1"}]]})");
    EXPECT_EQ(route(retourEnvoiReponses, theConnection().OnCnxEnvoiReponses, {{"rep11", sent}, {"rep9", result()}}),
              Codes{0});

    // The local player is the opponent here, so "score_moi" (10) lands in ScoreAdversaire and
    // "score_adv" (20) in ScoreDefieur.
    EXPECT_EQ((Codes{current().ScoreAdversaire, current().ScoreDefieur, current().scorePeriodeAdversaire}),
              (Codes{10, 20, 1}));
    // The result brings only the answer number 3; the time and score from the challenger's own
    // turn stay as they were.
    EXPECT_EQ(current().Questions[0]->ReponseDefieur, (Reponse{3, 1500, 2150}));
    EXPECT_EQ(current().Questions[0]->ReponseAdversaire.Score, 10);
    EXPECT_TRUE(current().IsTermine && current().Questions[1]->Jaime && !current().Questions[1]->Liens.isEmpty());
    EXPECT_EQ((Codes{localPlayer().Exp, current().Defieur->Exp}), (Codes{44, 55}));
    // The message value of -998 belongs to the other player, here the challenger.
    EXPECT_EQ((Codes{localPlayer().NbMess, current().Defieur->NbMess}), (Codes{0, -998}));
    EXPECT_EQ(codesOf(thePlayers().lobbyOpponents()), QStringList{"4"});
}

TEST_F(ChallengeAnswer, RefusedAnswersAreNotKeptForAnotherTry) {
    retourNouveauDefi({{"rep8", challenge()}});
    current().DonneReponse(0, 1, 1000);
    // Proves that giving an answer stores the match under its id, without which the check after
    // the refusal would mean nothing.
    ASSERT_TRUE(DataStorage::HasKey("id77"));
    // Set by hand, so that the refusal has something to reset.
    theConnection().IsLobbyCharge = true;
    retourEnvoiReponses({{"err11", 5}});
    EXPECT_FALSE(DataStorage::HasKey("id77") || theConnection().IsLobbyCharge);
}

TEST_F(ChallengeAnswer, FillsMovieSheets) {
    // The answer names no film, so the sheet to fill has to be in place before it arrives.
    const auto sheet = thePlayers().FicheDuFilm = std::make_shared<FicheFilm>("12", "8");
    retourFicheFilm(json(R"({"rep13": {"titre": "B", "acteurs": "Ann, Bob", "realisateur": "", "jaime": "1",
        "synchro": "afaire", "tab_liens": [3, {"id_fournisseur": "4", "type": "1"}]}})"));
    // Names are split at the comma alone, so the space before Bob stays; an empty text gives an
    // empty list, not one empty name.
    EXPECT_EQ(sheet->Acteurs, QStringList({"Ann", " Bob"}));
    EXPECT_TRUE(sheet->Realisateurs.isEmpty() && sheet->Jaime);
    EXPECT_EQ(sheet->serviceSync, ServiceSyncType::Todo);
    EXPECT_EQ(sheet->Liens.size(), 1);

    retourFavoris(json(R"({"rep27": {"tab_jaime": [{"id_film": "3", "lib_film": "C"}, {"id_film": ""}],
        "tab_liens": [[{"url": "u", "id_fournisseur": "1", "type": "1"}], []]}})"));
    // The record with an empty film id is left out, and each film takes the links at its own
    // position.
    ASSERT_EQ(thePlayers().Favoris.size(), 1);
    EXPECT_EQ(thePlayers().Favoris[0]->Liens.size(), 1);
}

} // namespace
