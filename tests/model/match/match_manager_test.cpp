/*
 * Drives the match manager from the choice of an opponent to the scene that follows, with a
 * scripted peer answering the numbered requests. PlayAction starts a challenge or replies to one,
 * LaunchMatch picks between loading and the previous results, and the solo and chat helpers decide
 * whether an action is allowed. Several tests guard the follow-up of a request: it must react to
 * its own answer, once, and not to a later event or to another request's failure.
 */
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/messenger/mess_manager.h"
#include "model/playlists/playlist_manager.h"
#include "support/model_test.h"

namespace {

class MatchManagerTest : public ModelTest {
protected:
    static MatchManager& match() { return *MatchManager::instance(); }

    // Challenges him on a playlist chosen beforehand, and is told that one of its tracks cannot be played.
    void meetUnavailableMusic(const PlayerPtr& player) {
        match().playlist = std::make_shared<Playlist>("rock", "Rock");
        match().playlistBeforePlayer = true;
        // A challenge against a given player is requested as "8,1,9", one against nobody as "8,1".
        // Both are refused here with code 46.
        peer.expect(player ? "8,1,9" : "8,1", R"({"err8": 46})");
        MatchManager::PlayAction(player, false);
        exchange();
        EXPECT_TRUE(driver->text("messageText").endsWith(translate("DefiStreamingNA")));
    }

    // Request names in the order the peer received them, so that a test can check the sequence as
    // well as the content.
    QStringList posts() const {
        QStringList names;
        for (const auto& request : peer.received())
            names << request.name;
        return names;
    }
};

TEST_F(MatchManagerTest, ASavedOpponentIsChallengedOnHisPlaylistThenForgotten) {
    PlaylistManager::instance()->Add(std::make_shared<Playlist>("rock", "Rock"), 0, false);
    const PlayerPtr bob = opponent("7");
    bob->Sauvegarde("rock", 1, 2);
    // The peer stays silent, so the success code 0 raised by hand below is what moves the match on
    // to loading.
    peer.expect("8,1,9", Reply::silence());

    MatchManager::PlayAction(bob, true);
    cnx().OnCnxNouveauDefi.raise(0);
    driver->until("GameLoading");

    EXPECT_EQ(sent("8,1,9", "8").at("id_playlist"), "rock");
    EXPECT_EQ(match().creationType, MatchManager::CreationType::Recovery);
    EXPECT_TRUE(Player::Recupere().isEmpty());
}

TEST_F(MatchManagerTest, WithoutAPlaylistTheChoiceComesFirst) {
    match().NouvelleCreationDefi = false;
    // A playlist left over from an earlier match must not be taken for the new one, or the choice
    // would be skipped.
    match().playlist = std::make_shared<Playlist>("stale", "Of the last match");
    MatchManager::PlayAction(opponent("7"), true);
    driver->until("GameChoice");
    EXPECT_TRUE(match().NouvelleCreationDefi);
}

TEST_F(MatchManagerTest, UnseenAndPlayableResultsComeBeforeTheMatch) {
    // Runs the same launch three times while the state changes in between: the previous match
    // cannot be played with the current provider, then it can, then its id is listed as seen. Only
    // the second launch shows the results.
    const auto launch = [&] {
        MatchManager::LaunchMatch();
        driver->wait(0.1);
        return driver->scene();
    };
    players().DefiPrecedent = std::make_shared<Defi>("", 2);
    players().DefiPrecedent->IdDefi = "5";
    players().DefiPrecedent->Questions[0]->musicUrl = "http://example.org/a.mp3";
    EXPECT_EQ(launch(), "GameLoading");
    EXPECT_FALSE(match().previousResults);

    Settings::Audio::Streaming::provider = ProviderType::None;
    EXPECT_EQ(launch(), "GameQuizResults");
    EXPECT_TRUE(match().previousResults);

    match().defiIdList << "5";
    EXPECT_EQ(launch(), "GameLoading");
}

TEST_F(MatchManagerTest, ARefusedReplyRefreshesTheLobbyAndIsHandledOnce) {
    GameManager::instance()->goToScene("Lobby");
    driver->until("Lobby");
    peer.expect("17,1,9", R"({"err17": 19})");
    peer.expect("15,1,39");

    MatchManager::PlayAction(lobbyEntry(opponent("7")));
    driver->wait(1);
    EXPECT_TRUE(PopupManager::isOpen);

    // The refusal has already been handled. A handler still attached would take this success code
    // for its own answer and leave the lobby.
    cnx().OnCnxRepondreDefi.raise(0);
    driver->wait(0.1);
    EXPECT_EQ(driver->scene(), "Lobby");
}

TEST_F(MatchManagerTest, UnavailableMusicCancelsTheChallengeBeforeRetryingOrLeaving) {
    meetUnavailableMusic(opponent("7"));
    // Two cancellations are expected: one before the retry, one when the player gives up after the
    // second refusal.
    peer.expect("16", {}, 2);
    peer.expect("8,1,9", R"({"err8": 46})");

    answerPopup("firstButton");
    EXPECT_EQ(sent("16", "16").at("action"), 2);
    EXPECT_EQ(textOf(sent("8,1,9", "8").at("type_crea")), "10");

    answerPopup("closeButton");
    EXPECT_EQ(driver->scene(), "Lobby");
    // Each "16" follows the refused challenge it cancels, and the retry comes after the first of
    // them.
    EXPECT_THAT(posts(), testing::ElementsAre("8,1,9", "16", "8,1,9", "16"));
}

TEST_F(MatchManagerTest, ACancellationLostOnTheWayIsNotFollowedUpByALaterLobby) {
    meetUnavailableMusic(opponent("7"));
    peer.expect("16", Reply::failure(500));
    answerPopup("firstButton");

    // The retry belongs to the answer of the cancellation, which failed. A lobby event arriving
    // later must not set it off, so no second "8,1,9" is posted.
    cnx().DispatchEventLobby();
    driver->wait(1);
    EXPECT_THAT(posts(), testing::ElementsAre("8,1,9", "16"));
}

TEST_F(MatchManagerTest, AReplyWaitsForItsOwnAnswerThroughAnotherRequestsError) {
    // Request "59" fails while the reply is under way. The message shown must come from the
    // reply's own code 19.
    peer.expect("59", Reply::failure(500));
    peer.expect("17,1,9", R"({"err17": 19})");
    cnx().CnxNbDefisEnAttente();
    MatchManager::PlayAction(lobbyEntry(opponent("7")));
    exchange();
    EXPECT_EQ(driver->text("messageText"), translate("PasAMonTourError"));
}

TEST_F(MatchManagerTest, UnavailableMusicAgainstNobodyHasNothingToCancel) {
    // No opponent has been told of this challenge, so neither the retry nor the exit goes through
    // a "16".
    meetUnavailableMusic(nullptr);
    peer.expect("8,1", R"({"err8": 46})");
    answerPopup("firstButton");
    answerPopup("closeButton");
    EXPECT_EQ(driver->scene(), "Lobby");
}

TEST_F(MatchManagerTest, SoloMatchesAreFreeThenPaid) {
    // The callback writes to a local variable, so it has to run before SoloGoldAction returns.
    const auto play = [] {
        bool allowed = false;
        MatchManager::SoloGoldAction([&] {
            allowed = true;
            MatchManager::CreateSoloMatch();
        });
        return allowed;
    };
    EXPECT_TRUE(play());
    EXPECT_EQ(DataStorage::GetInt("SoloMatchesOffered", -1, true), 20);

    // The counter holds the free matches left. With 1, the next match is free although 14 golds
    // would not pay for it; the one after costs 15 and is refused.
    DataStorage::SetInt("SoloMatchesOffered", 1, true);
    me().setGolds(14);
    EXPECT_TRUE(play());
    EXPECT_FALSE(play());
    EXPECT_TRUE(PopupManager::isOpen);

    me().setGolds(15);
    peer.expect("1");
    EXPECT_TRUE(play());
    exchange();
    EXPECT_EQ(writeJson(sent("1", "1")), R"({"credit":0,"debit":15,"libelle":"debit_solo"})");
}

TEST_F(MatchManagerTest, TheChatButtonFollowsBothMessengerStates) {
    const PlayerPtr bob = opponent("7");
    EXPECT_FALSE(MatchManager::GetChatAction(bob));
    MessManager::Create();
    // Counts from 0 up and the codes -997 to -999 give the button an action. Other negative codes,
    // such as -5 and -996, leave it empty.
    const std::pair<int, bool> cases[]{{3, true},    {0, true},    {-5, false}, {-996, false},
                                       {-997, true}, {-998, true}, {-999, true}};
    for (const auto& [code, acts] : cases) {
        bob->NbMess = code;
        EXPECT_EQ(bool(MatchManager::GetChatAction(bob)), acts) << code;
    }
    // My own messenger being off outweighs whatever state the opponent is in.
    me().NbMess = MessManager::messengerOff;
    EXPECT_FALSE(MatchManager::GetChatAction(bob));
}

TEST_F(MatchManagerTest, ABlacklistedOpponentIsUnblockedBeforeTheChatOpens) {
    MessManager::Create();
    const PlayerPtr bob = opponent("7");
    bob->NbMess = MessManager::blacklistedByMe;
    const auto& partners = record(MatchManager::OnChatPartnerChosen);
    peer.expect("61");

    // The action first asks for confirmation. The block is lifted by request "61" before the
    // partner is announced and the chat scene opens.
    MatchManager::GetChatAction(bob)();
    answerPopup("firstButton");

    EXPECT_EQ(bob->NbMess, 0);
    EXPECT_THAT(partners, testing::ElementsAre(bob));
    EXPECT_EQ(driver->scene(), "MessengerChat");
}

} // namespace
