/*
 * Checks how saved opponents are written to one string per account and read back. A record holds
 * comma-separated fields and records are separated by semicolons; the tests compare the raw
 * string, so a change in the field order fails here.
 */
#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "support/model_test.h"

namespace {

class SavedOpponentsTest : public ModelTest {
protected:
    static QString stored() { return DataStorage::GetString("players_42"); }
};

TEST_F(SavedOpponentsTest, SavingAgainMovesAnOpponentToTheEndWithHisNewScores) {
    const PlayerPtr bob = opponent("7");
    bob->setPays("FR");
    bob->Sauvegarde("rock", 1, 2);
    opponent("8", "Eve")->Sauvegarde("jazz", 3, 4);
    // The second save replaces Bob's first record, so the count stays 2 and Eve moves to the
    // front.
    bob->Sauvegarde("pop", 5, 6);
    EXPECT_EQ(stored(), ",8,,Eve,jazz,,0,0,0,3,4;,7,FR,Bob,pop,,0,0,0,5,6");
    EXPECT_EQ(players().NbJoueursSauvegardes, 2);

    Player::Delete(opponent("8", "Renamed"));
    EXPECT_EQ(stored(), ",7,FR,Bob,pop,,0,0,0,5,6");
}

TEST_F(SavedOpponentsTest, NothingIsSavedOfAGhostOrWithTheSettingOff) {
    opponent("0")->Sauvegarde("rock", 1, 2);
    Settings::Sauvegarde = false;
    opponent("7")->Sauvegarde("rock", 1, 2);
    EXPECT_EQ(stored(), "");
}

TEST_F(SavedOpponentsTest, TheNextAccountDoesNotInheritThem) {
    opponent("7")->Sauvegarde("rock", 1, 2);
    me().Code = "43";
    EXPECT_TRUE(Player::Recupere().isEmpty());
    EXPECT_TRUE(players().GetListeJoueursSauvegardes().isEmpty());
    EXPECT_EQ(players().matchCount(), 0);
    EXPECT_EQ(DataStorage::GetString("players_43"), "");
}

TEST_F(SavedOpponentsTest, ANameCannotDestroyOrForgeARecord) {
    // Commas and semicolons in a name become spaces; kept, they would start a second record with
    // code 666.
    opponent("7", "a,,,0,0,0,0,0;,666,,Forged")->Sauvegarde("rock", 1, 2);
    const PlayerList saved = Player::Recupere();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->Pseudo(), "a   0 0 0 0 0  666  Forged");
    EXPECT_EQ(saved[0]->ScoreMoiSauvegarde, 2);
}

TEST_F(SavedOpponentsTest, ReadingDropsDamagedRecordsAndThoseInTheLobby) {
    // Code 1 has a field too many, 2 a score that is no number, 3 and 4 are in the lobby by code,
    // and 6 matches CASE by name whatever the case. Only 5 survives, and storage is rewritten to
    // match.
    DataStorage::SetString("players_42", ",1,,Co,mma,p,,0,0,0,1,2;,2,,Score,p,,0,0,0,x,2;,3,,Mine,p,,0,0,0,1,2;"
                                         ",4,,His,p,,0,0,0,1,2;,5,,Kept,p,,0,0,0,1,2;,6,,Case,p,,0,0,0,1,2");
    players().DefisAJouer = {lobbyEntry(opponent("3"))};
    players().DefisEnAttente = {lobbyEntry(opponent("4")), lobbyEntry(opponent("", "CASE"))};
    EXPECT_EQ(Player::Recupere().size(), 2);
    EXPECT_EQ(players().GetListeJoueursSauvegardes().size(), 1);
    EXPECT_EQ(stored(), ",5,,Kept,p,,0,0,0,1,2");
}

TEST_F(SavedOpponentsTest, TheServerIsAskedByFacebookIdElseByCode) {
    EXPECT_EQ(Player::getStringLists(), std::pair(QString(), QString()));
    // Each readable record takes one place in both strings: the id f1 leaves the first code empty,
    // and 2 leaves the second id empty.
    DataStorage::SetString("players_42", "f1,1,,A,p,,0,0,0,1,2;damaged;,2,,B,p,,0,0,0,1,2");
    EXPECT_EQ(Player::getStringLists(), std::pair(QString("f1,"), QString(",2")));
}

} // namespace
