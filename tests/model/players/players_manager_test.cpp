/*
 * Checks that the manager keeps friends, the lobby lists DefisAJouer and DefisEnAttente and the
 * match count in step, and how it reads the countries file and builds a mail link. The tests fill
 * its public lists, call one operation and read the state back. Checks placed before exchange()
 * see the state before the server has answered.
 */
#include "support/model_test.h"

using testing::ElementsAre;

namespace {

using PlayersManagerTest = ModelTest;

PlayerPtr invitedFriend(const QString& first, const QString& last) {
    PlayerPtr player = PlayersManager::Create();
    player->FirstnameInvitableFB = first;
    player->LastnameInvitableFB = last;
    player->InvitableFriendSav = true;
    return player;
}

TEST_F(PlayersManagerTest, MarksTheFriendsWhoHaveALobbyEntry) {
    const PlayerPtr byId = PlayersManager::Create("f1", {}, false, false);
    const PlayerPtr byName = invitedFriend("Bob", "Martin");
    const PlayerPtr byFirstName = invitedFriend("Cher", "");
    const PlayerPtr gone = invitedFriend("Dan", "Gone");
    // A mark left from an earlier pass; no entry fits Dan Gone, so it must return to 0.
    gone->InLobby = 1;
    me().getAmis() = {byId};
    me().getAmisInvitables() = {byName, byFirstName, gone};
    players().DefisAJouer = {lobbyEntry(opponent("7", "Bob M.")), lobbyEntry(opponent("8", "Cher")),
                             lobbyEntry(opponent("9", ""))};
    // Cher is in both lists and ends with 2, so a waiting entry outweighs one to play. Bob Martin
    // is found as Bob M. and takes code 7 from that entry.
    players().DefisEnAttente = {lobbyEntry(opponent("8", "Cher")), std::make_shared<PreDefi>("f1", false)};

    players().CheckAmisInLobby();

    EXPECT_THAT((QList{byId->InLobby, byName->InLobby, byFirstName->InLobby, gone->InLobby}), ElementsAre(2, 1, 2, 0));
    EXPECT_EQ(byName->Code, "7");
    EXPECT_EQ(byId->Code, "") << "two empty names are no match";
}

TEST_F(PlayersManagerTest, CancellingAnEntryUpdatesTheLobbyBeforeTheServerAnswers) {
    const PlayerPtr bob = invitedFriend("Bob", "Martin");
    bob->InLobby = 1;
    me().getAmisInvitables() = {bob};
    const PreDefiPtr mine = lobbyEntry(opponent("7", "Bob M."));
    const PreDefiPtr his = lobbyEntry(opponent("8", "Eve"));
    players().DefisAJouer = {mine, lobbyEntry(opponent("9", "Zed"))};
    players().DefisEnAttente = {his};
    players().NbJoueursSauvegardes = 3;
    players().setMatchCount(2);
    const auto& removed = record(PreDefi::OnPreDefiRemoved);
    peer.expect("16", {}, 2);

    his->Annuler();
    EXPECT_EQ(players().matchCount(), 2) << "the saved opponents wait for nobody";
    exchange();
    // The checks come before exchange(), so list, count, event and Bob's marks must change inside
    // Annuler itself.
    mine->Annuler();

    EXPECT_EQ(players().matchCount(), 1);
    EXPECT_EQ(players().lobbyOpponents().size(), 1);
    EXPECT_THAT(removed, ElementsAre(his, mine));
    EXPECT_TRUE(bob->InvitableFriend);
    EXPECT_EQ(bob->InLobby, 0);
    exchange();
    EXPECT_EQ(writeJson(sent("16", "16")), R"({"code_adv":"7","action":2,"musique":""})");
}

TEST_F(PlayersManagerTest, CallingAgainRedrawsTheLobbyAtOnce) {
    const PreDefiPtr entry = lobbyEntry(opponent("7"));
    QList<int> statesSeen;
    // Etat is copied while the event is raised, so the 2 proves that Relancer sets the state
    // before announcing it.
    cnx().OnCnxLobby.add(recording, [&] { statesSeen << entry->Etat; });
    peer.expect("16");

    entry->Relancer();
    EXPECT_THAT(statesSeen, ElementsAre(2));
    exchange();
    EXPECT_EQ(sent("16", "16").at("action"), 1);
}

TEST_F(PlayersManagerTest, StartUpGoesOnWhateverTheCountriesFileHolds) {
    // errors counts how often error 9 is raised: {} lacks both lists and gives two, while a bad
    // entry inside a list is skipped silently.
    const struct {
        const char* file;
        int errors;
        int languages;
    } cases[]{
        {"", 1, 0},
        {"[1]", 1, 0},
        {"{}", 2, 0},
        {R"({"pays": [], "langues": "FR"})", 1, 0},
        {R"({"langues": [{"code": "FR", "lib": "Français"}]})", 1, 1},
        {R"({"pays": [], "langues": [{"code": "DE"}, 4, {"code": "FR", "lib": "Français"}]})", 0, 1},
    };
    for (const auto& [file, errors, languages] : cases) {
        SCOPED_TRACE(file);
        players().ListeLangues.clear();
        const auto& raised = record(cnx().OnCnxErreurGenerale);
        int callbacks = 0;
        players().SuiteInitPaysLangue(file, [&] { ++callbacks; });
        EXPECT_EQ(raised, QList<int>(errors, 9));
        EXPECT_EQ(players().ListeLangues.size(), languages);
        EXPECT_EQ(callbacks, 1);
    }
    // The last case left FR in the list; the check is case-sensitive and answers EN for a code it
    // rejects.
    EXPECT_EQ(players().isValide("FR"), "FR");
    EXPECT_EQ(players().isValide("fr"), "EN");
}

TEST_F(PlayersManagerTest, AMailEscapesSpacesWithoutPlusSigns) {
    players().SendEmail("team@example.org", "Hello there", "a&b");
    EXPECT_THAT(driver->opened(), ElementsAre("mailto:team@example.org?subject=Hello%20there&body=a%26b"));
}

} // namespace
