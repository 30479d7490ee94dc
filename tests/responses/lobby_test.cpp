/*
 * Feeds lobby, login and opponent answers to their routers and checks what they leave in the
 * shared player state. A lobby answer fills DefisAJouer and DefisEnAttente, which lobbyOpponents()
 * joins with my turn first, and a later answer works on what the earlier one left.
 */
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "responses/answer_test.h"

namespace {

using LobbyAnswer = AnswerTest;

TEST_F(LobbyAnswer, RebuildsBothListsAndSkipsFaultyEntries) {
    // The entry keyed "b" comes before "a" in the text and stays first in the list, so matches are
    // not sorted by key. Entry "c" is dropped for its empty score_moi, while the same empty text
    // under tab_adv_tour is accepted and read as -1.
    retourLobby(json(R"({"rep15": {"msg_non_lus": "3",
        "tab_mon_tour": {"b": {"code_adv": "1", "nom_adv": "Ann", "id_playlist": "P1", "score_moi": "2",
                               "score_adv": "5", "msg": -2},
                         "a": {"code_adv": "0", "id_playlist": "gone"}, "c": {"code_adv": "2", "score_moi": ""}},
        "tab_adv_tour": [null, {"code_adv": "3", "score_moi": "", "score_adv": "4", "etat": "1"}]}})"));
    PlayersManager& players = thePlayers();
    ASSERT_EQ(codesOf(players.lobbyOpponents()), QStringList({"1", "0", "3"}));
    const PreDefi& mine = *players.DefisAJouer[0];
    const PreDefi& waiting = *players.DefisEnAttente[0];
    EXPECT_EQ((Codes{mine.ScoreMoi, mine.ScoreAdversaire, mine.Adversaire->InLobby, mine.Adversaire->NbMess}),
              (Codes{2, 5, 1, -2}));
    EXPECT_EQ((Codes{waiting.ScoreMoi, waiting.ScoreAdversaire, waiting.Adversaire->InLobby, waiting.Etat}),
              (Codes{-1, 4, 2, 1}));
    EXPECT_EQ(mine.LaPlaylist->title, "Westerns");
    EXPECT_FALSE(players.DefisAJouer[1]->LaPlaylist);
    EXPECT_EQ(players.matchCount(), 1);
    EXPECT_EQ(localPlayer().NbMess, 3);

    // With neither table sent, the matches to play are emptied but the waiting one stays.
    retourLobby(json(R"({"rep15": {"msg_non_lus": 0}})"));
    EXPECT_EQ(codesOf(players.lobbyOpponents()), QStringList{"3"});
    EXPECT_EQ(players.matchCount(), 1);
}

TEST_F(LobbyAnswer, BringsNewsOfTheSavedOpponentsAndDefersALoginForIt) {
    const PlayerPtr saved = PlayersManager::Create();
    saved->Code = "5";
    saved->setPseudo("Sam");
    saved->setPays("FR");
    saved->Sauvegarde("P1", 0, 0);
    MatchManager::instance()->player = saved;
    // An empty list means that the login event was not raised: it waits for news of the saved
    // opponent.
    EXPECT_EQ(route(retourConnexion, theConnection().OnCnxConnexion, json(R"({"rep0": {"token": "T"}})")), Codes{});

    // Of the two entries for player 5, the one with score "x" is skipped and the other gives 3 and
    // 2. Player 6 was not saved beforehand and is not added.
    retourInfosJoueurs(json(R"({"rep39": {"tab_joueurs": [null, {"code_adv": "5", "score_adv": "x"},
        {"code_adv": "5", "score_adv": "3", "score_moi": "2"}, {"code_adv": "6", "score_adv": "9"}]}})"));
    const PlayerList stored = Player::Recupere();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ((Codes{stored[0]->ScoreAdvSauvegarde, stored[0]->ScoreMoiSauvegarde}), (Codes{3, 2}));
    EXPECT_EQ(saved->ScoreAdvSauvegarde, 3);
    EXPECT_EQ(saved->Pays(), "FR");
}

} // namespace
