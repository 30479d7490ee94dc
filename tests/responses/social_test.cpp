/*
 * Checks how answers about other players are turned into lists and counters: period summaries,
 * rankings, opponents, affinities, message senders and conversations. Faulty entries are handled
 * differently from list to list: some are dropped, while a ranking row leaves a blank in its
 * place. The results live in the shared players, playlist and messenger managers, so repeated
 * answers also show what is replaced, kept or added to.
 */
#include "core/config/settings.h"
#include "core/l10n/culture.h"
#include "responses/answer_test.h"

namespace {

using SocialAnswer = AnswerTest;

TEST_F(SocialAnswer, APeriodSummaryNeedsSomePlay) {
    using Summary = PlayersManager::InfosPeriode;
    // An empty optional means that no summary is kept. That is the case when every figure is 0,
    // and the opponents sent along are then ignored too.
    const struct {
        const char* payload;
        std::optional<Summary> summary;
        QStringList opponents;
    } cases[] = {
        {R"({"tab_precedente": {"score": "120", "tab_adv_precedente": [{"code_adv": "1"}]}})",
         Summary{{"score", 120}},
         {"1"}},
        {R"({"tab_precedente": {"score": "0", "gains": "0"}, "tab_adv_precedente": [{"code_adv": "1"}]})", {}, {}},
        {R"({"tab_precedente": {"gains": "5", "tab_adv_precedente": [{"code_adv": "1"}]}, "tab_adv_precedente": []})",
         Summary{{"gains", 5}},
         {}},
        {R"({"tab_precedente": {"gains": "5", "nb_adv": "x", "score": "9"}})", Summary{{"score", 9}}, {}},
    };
    for (const auto& [payload, summary, opponents] : cases) {
        // All cases run on the same manager, so each answer must also wipe what the previous one
        // left.
        retourInfosPeriode({{"rep21", json(payload)}});
        EXPECT_EQ(thePlayers().InfosPeriodePrecedente, summary) << payload;
        EXPECT_EQ(codesOf(thePlayers().PlayersPeriodePrecedente), opponents) << payload;
    }
}

TEST_F(SocialAnswer, AFaultyRankingRowKeepsItsPlace) {
    // Rows follow the order of the text, not their keys 9, 2 and 5. The row with rank "x" becomes
    // a player with an empty code, so that "c" stays third. Row "c" sends evo as a number, not as
    // text, and keeps its rank of 3 but gets a rating of 0 instead of 700.
    retourClassement(json(R"({"rep59": {"nb_defis": "4"}, "rep46": {"rang_moi": 12, "dh_clsst": "", "freq": "6",
        "tab_joueurs": {"9": {"rang": "1", "code_adv": "a", "evo": "-2", "rating_adv": "800"},
                        "2": {"rang": "x", "code_adv": "b"},
                        "5": {"rang": "3", "code_adv": "c", "evo": 1, "rating_adv": "700"}}}})"));
    const PlayerList rows = thePlayers().ListeJoueursClassement.value();
    ASSERT_EQ(codesOf(rows), QStringList({"a", "", "c"}));
    EXPECT_EQ((Codes{rows[0]->Progression, rows[0]->Rating, rows[2]->Rang, rows[2]->Rating}), (Codes{-2, 800, 3, 0}));
    EXPECT_EQ((Codes{localPlayer().Rang, thePlayers().FreqClass, thePlayers().matchCount()}), (Codes{12, 6, 4}));
    EXPECT_FALSE(thePlayers().DateClass);
}

TEST_F(SocialAnswer, OpponentListsKeepThoseWhoCanBeChallenged) {
    // Four of the seven entries are kept: the null, the one with an empty code and the one whose
    // name is a number are dropped.
    const Json list = json(R"({"tab_joueurs": [{"code_adv": "1"}, null, {"code_adv": ""}, {"code_adv": "2"},
        {"code_adv": "3"}, {"code_adv": "4", "nom_adv": 4}, {"code_adv": "5"}]})");
    PlayersManager& players = thePlayers();
    // The four players are counted in pages, rounded up: 3 per page gives 2 pages and 2 per page
    // gives 2. A setting of 0 must not divide by zero, and gives 4 pages as if each held one
    // player.
    for (const auto& [perPage, pages] : {std::pair{3, 2}, {2, 2}, {0, 4}}) {
        Settings::nbJoueurParPageAffinite = perPage;
        retourJoueursAffinite({{"rep36", list}});
        EXPECT_EQ(players.NbPagesJoueursAffinite, pages);
    }
    retourJoueursRecents({{"rep37", list}});

    // Answers without tab_joueurs act differently on the two lists: the affinity list is emptied,
    // whereas the recent players stay as they were.
    retourJoueursAffinite({{"rep36", {{"seuil", 9}}}});
    retourJoueursRecents({{"rep37", {{"other", 9}}}});
    EXPECT_TRUE(players.ListeJoueursAffinite.isEmpty());
    EXPECT_EQ(Settings::seuilAffinite, 9);
    EXPECT_EQ(codesOf(players.ListeJoueursRecents), QStringList({"1", "2", "3", "5"}));
}

TEST_F(SocialAnswer, AnAffinityIsRecordedOnlyWithItsPlaylists) {
    // French writes decimals with a comma, so this shows that "62.5" is read the same way whatever
    // the culture.
    Culture::changeCulture("fr", "FR");
    const PlaylistManager& playlists = *PlaylistManager::instance();
    retourAffinites(json(R"({"rep38": {"code_adv": "5", "cp_total": "10"}})"));
    EXPECT_EQ(thePlayers().AdversaireAffinite->Code, "5");
    EXPECT_FALSE(playlists.opponentAffinityInfo);

    // The playlist entry without an id is skipped, and the rest of the affinity is still recorded.
    retourAffinites(json(R"({"rep38": {"code_adv": "5", "cp_total": "62.5",
        "tab_pl": [{"exp_adv": 1}, {"id_playlist": "P1", "exp_adv": "40"}]}})"));
    EXPECT_EQ(playlists.opponentAffinitiesInfo["5"].totalCompatibilityPercent, 62.5F);
    EXPECT_EQ(playlists.opponentAffinityInfo.value().playlistsXP, (PlaylistManager::PlaylistsXP{{"P1", 40}}));
}

TEST_F(SocialAnswer, SendersAndFriendsGetTheirState) {
    // The lobby must be known first, as the senders take their InLobby from it: 1 when it is my
    // turn, 2 when it is theirs, 0 when they have no match.
    retourLobby(json(R"({"rep15": {"tab_mon_tour": [{"code_adv": "1"}], "tab_adv_tour": [{"code_adv": "2"}]}})"));
    retourListExpediteurs(
        json(R"({"rep56": {"tab_joueurs": [{"code_adv": "1", "nb": 3}, {"code_adv": "2"}, {"code_adv": "3"}]}})"));
    const PlayerList senders = MessManager::instance->listExpediteurs;
    ASSERT_EQ(senders.size(), 3);
    EXPECT_EQ((Codes{senders[0]->InLobby, senders[1]->InLobby, senders[2]->InLobby, senders[0]->NbMess}),
              (Codes{1, 2, 0, 3}));

    // This friend has no player code yet. The answer finds him by "fb1" and fills in the code,
    // while "fb2" matches no friend.
    const PlayerPtr ami = PlayersManager::Create("fb1", {}, false, false);
    localPlayer().getAmis() << ami;
    retourGetMessagesAmis(json(R"({"rep55": {"tab_joueurs": [{"idfb_adv": "fb1", "code_adv": "8", "msg": "2"},
        {"idfb_adv": "fb2", "code_adv": "9"}]}})"));
    EXPECT_EQ(ami->Code, "8");
    EXPECT_EQ(ami->NbMess, 2);
}

TEST_F(SocialAnswer, AConversationGrowsByTheMessagesThatCanBeRead) {
    const MessManager& messenger = *MessManager::instance;
    const Json envelope = json(R"({"rep58": {"code_adv": "5", "cota_ec": 2, "tab_msg": [
        {"exp": "adv", "msg": "Hi", "dh": "2024-03-05 14:30:00", "id": "1"}, {"msg": "No date"}]}})");
    retourGetMessages(envelope);
    // The same answer twice adds its one dated message twice, giving 2 in the list, but the count
    // of new messages covers the last answer only and stays 1.
    retourGetMessages(envelope);
    ASSERT_EQ(messenger.listMessages.size(), 2);
    EXPECT_EQ(messenger.listMessages[1]->Texte, "Hi");
    EXPECT_EQ(messenger.listMessages[1]->Dh, QDateTime({2024, 3, 5}, {14, 30}, Qt::UTC));
    EXPECT_EQ(messenger.NbNouveauxMessages, 1);

    retourGetMessages(json(R"({"rep58": {"code_adv": "5"}})"));
    retourSendStatTradMess(json(R"({"rep64": {"cota_ec": "3"}})"));
    // The quota sent with an error is ignored, so the 3 of the previous answer remains.
    retourSendStatTradMess(json(R"({"err64": 1, "rep64": {"cota_ec": "4"}})"));
    EXPECT_EQ((Codes{messenger.NbNouveauxMessages, messenger.NbTrads}), (Codes{0, 3}));
}

} // namespace
