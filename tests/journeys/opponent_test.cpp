/*
 * Follows a player who picks an opponent, be it solo, a Facebook friend or someone from the
 * affinity list, and checks what becomes of the match: started, resumed, paid for, cancelled or
 * offered again in the lobby. The tests tap through the driver but also set and read the game's
 * shared state, the players manager and the match manager. Whether a playlist was picked
 * beforehand decides the path: with one, choosing an opponent leads straight to the loading of the
 * match, and without one a new match goes through the GameChoice scene first. Challenges are
 * compared by their ids, which tells a resumed one from a new one.
 */
#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "support/journey_test.h"
#include "support/match_steps.h"

namespace {

// Looks the manager up at each call and dereferences it, so it must exist by then.
PlayersManager& players() {
    return *GameManager::playersManager;
}

class Opponent : public JourneyTest {
protected:
    // Has to be called with the lobby on screen or on its way, for it begins by waiting for the
    // lobby's button.
    void openChoices() {
        driver->until("CreateMatch");
        driver->tap("CreateMatch");
        driver->until("GameOpponent");
        driver->step();
    }

    // As a promotion or an opening link does.
    void openChoicesWithAPlaylist() {
        // Borrows the playlist of the last challenge waiting to be played, so that list must not
        // be empty. Both fields are set before the choices open.
        MatchManager::instance()->playlist = players().DefisAJouer.last()->LaPlaylist;
        MatchManager::instance()->playlistBeforePlayer = true;
        openChoices();
    }

    // Loads the scene by name, so it works from whatever screen a test has reached, a loading
    // match included.
    void returnToLobby() {
        Scenes::Load("Lobby");
        driver->until("Lobby");
        driver->wait(1.5);
    }

    // The screens show names in capitals, and the tests compare this with what they read there.
    static QString opponentOfTheMatch() { return players().DefiEnCours->Lautre()->DisplayName().toUpper(); }
};

TEST_F(Opponent, SoloIsFreeThenHasItsPriceAndAnUnplayedMatchIsResumed) {
    loginAsGuest();
    // Leaves one free match: the first solo game uses it up and the next one has to show its
    // price.
    Settings::Solo::matchesOffered = 1;
    openChoicesWithAPlaylist();
    inspect("opponent_playlist");
    EXPECT_EQ(driver->text("soloFreeText"), "1");
    driver->tap("ChooseSolo");
    driver->until("GameLoading");
    const QString unplayed = players().DefiEnCours->IdDefi;

    returnToLobby();
    EXPECT_EQ(driver->count("matchRow"), 1) << "the ghost gets no row";
    EXPECT_EQ(driver->text("myMatchesNumberText"), "1 match");
    // No playlist is set this time, yet the tap leads to the loading, because the match that was
    // left unplayed is taken up again.
    openChoices();
    EXPECT_TRUE(driver->shows("soloOngoingPanel"));
    driver->tap("ChooseSolo");
    driver->until("GameLoading");
    EXPECT_EQ(players().DefiEnCours->IdDefi, unplayed);
    // Cancels the solo match on the server. Otherwise the next visit would resume it instead of
    // asking the price of a new one.
    GameManager::cnx->CnxActionDefi(Player::ghostCode, Connexions::CNX_ACTION_DEFI_ANNULER);
    driver->wait(0.5);

    returnToLobby();
    // Still the full 300, so the offered match cost nothing.
    EXPECT_EQ(driver->text("gold"), "300");
    openChoicesWithAPlaylist();
    EXPECT_EQ(driver->text("soloGoldText"), "15");
    // One coin short of the price of 15, the nearest amount that must be refused.
    players().moi->setGolds(14);
    driver->tap("ChooseSolo");
    EXPECT_EQ(popupMessage(), translate("GoldError2"));
    answerPopup();
    players().moi->setGolds(300);
    driver->tap("ChooseSolo");
    driver->until("GameLoading");
    returnToLobby();
    // 300 less the price of 15.
    EXPECT_EQ(driver->text("gold"), "285");
}

TEST_F(Opponent, AFriendWhoWasChosenIsKeptInTheLobbyUntilHeIsRemoved) {
    speakFrench();
    loginWithFacebook();
    openChoices();
    inspect("opponent");
    driver->tap("ChooseFriends");
    driver->until("opponentRow");
    driver->wait(0.5);
    inspect("friends");
    EXPECT_EQ(driver->count("opponentRow"), 3);
    // Switches the list to the challenges under way, of which there are none yet.
    driver->tap("encours");
    EXPECT_EQ(driver->count("opponentRow"), 0);
    EXPECT_TRUE(driver->showsText(translate("Friends.NoneOngoing")));

    // With two friends to a page, the three of them need a second page. The scene is reloaded so
    // that it is built with the new limit.
    Settings::Facebook::NbMaxFriendsPerPage = 2;
    Scenes::Reload();
    driver->until("nextPanel");
    driver->tap("nextPanel");
    const QString chosen = driver->text("playerName");
    driver->tap("playPanel");
    driver->until("GameChoice");
    // Coming back from GameChoice must land on the page that was left, not on the first one.
    Scenes::GoBack();
    driver->until("pageNumber");
    EXPECT_EQ(driver->text("pageNumber"), "2/2");

    returnToLobby();
    EXPECT_EQ(driver->text("opponentName"), chosen);
    // The chosen friend counts as a match although nothing has been played against him: the count
    // is 2 here and falls to 1 when he is removed.
    EXPECT_EQ(driver->text("myMatchesNumberText"), "2 parties");
    EXPECT_EQ(driver->count("playlistPanel"), 1) << "no playlist was chosen for him";
    driver->tap("gamePanel");
    driver->until("GameChoice");
    // The tap on his panel sets him as the opponent again, so he need not be picked from the list.
    EXPECT_EQ(MatchManager::instance()->player->DisplayName().toUpper(), chosen);

    returnToLobby();
    driver->tap("closeButton");
    answerPopup();
    EXPECT_EQ(driver->count("matchRow"), 1);
    EXPECT_EQ(driver->text("myMatchesNumberText"), "1 partie");
    EXPECT_TRUE(Player::Recupere().isEmpty());
}

TEST_F(Opponent, AGuestConnectsToChallengeAFriendAndFindsTheChallengeUnderWay) {
    loginAsGuest();
    openChoices();
    driver->tap("ChooseFriends");
    driver->until("facebookCancel");
    // Refusing the sign-in must also clear the dark panel, and the card must still answer a second
    // tap.
    driver->tap("facebookCancel");
    driver->wait(1);
    EXPECT_FALSE(driver->shows("darkPanel"));
    driver->tap("ChooseFriends");
    driver->until("facebookConfirm");
    driver->tap("facebookConfirm");
    driver->until("Lobby");
    answerPopup();
    driver->wait(1.5);

    // With a playlist at hand, the tap on a friend starts the match at once, which gives the
    // challenge whose id is compared below.
    openChoicesWithAPlaylist();
    driver->tap("ChooseFriends");
    driver->until("opponentRow");
    const QString chosen = driver->text("playerName");
    driver->tap("playPanel");
    driver->until("GameLoading");
    EXPECT_EQ(opponentOfTheMatch(), chosen);
    const QString challenge = players().DefiEnCours->IdDefi;

    returnToLobby();
    openChoices();
    driver->tap("ChooseFriends");
    driver->until("opponentRow");
    // The friend under challenge has left this list and stands under "encours" instead.
    EXPECT_EQ(driver->count("opponentRow"), 2);
    driver->tap("encours");
    EXPECT_EQ(driver->text("playerName"), chosen);
    driver->tap("playPanel");
    driver->until("GameLoading");
    // The same id shows that the challenge was taken up again and not doubled.
    EXPECT_EQ(players().DefiEnCours->IdDefi, challenge);

    // It is cancelled behind the list's back, so the tap starts a new one.
    returnToLobby();
    openChoices();
    driver->tap("ChooseFriends");
    driver->until("opponentRow");
    driver->tap("encours");
    // Sent once the list is already on screen, so its row still stands for a challenge that the
    // server no longer has.
    GameManager::cnx->CnxActionDefi(players().DefiEnCours->Lautre()->Code, Connexions::CNX_ACTION_DEFI_ANNULER);
    driver->wait(0.5);
    driver->tap("playPanel");
    driver->until("GameChoice");
    EXPECT_FALSE(driver->shows("popup"));
}

TEST_F(Opponent, FriendsWhoDoNotPlayYetAreInvitedFirst) {
    loginWithFacebook();
    // Emptied in memory, after the login has filled it, so that the card finds no friend at all.
    players().moi->getAmis().clear();
    openChoices();
    driver->tap("ChooseFriends");
    EXPECT_EQ(popupMessage(), translate("PopupAucunAmiTexte"));
    answerPopup();

    // The list and this variable point to the same player, so the checks below see what the game
    // changes in him.
    const PlayerPtr newcomer = players().moi->getAmisInvitables().emplace_back(PlayersManager::Create("77"));
    newcomer->setFirstName("Sam");
    newcomer->InvitableFriend = true;
    driver->tap("ChooseFriends");
    EXPECT_EQ(popupMessage(), translate("AmiAucunDefi"));
    answerPopup();
    inspect("friends_invite");
    EXPECT_FALSE(driver->shows("avatarDetail"));
    driver->tap("playPanel");
    driver->until("facebookCancel");
    driver->tap("facebookCancel");
    driver->wait(0.5);
    // A refused invitation leaves him as he was, and the same button can be tried again.
    EXPECT_TRUE(newcomer->InvitableFriend);
    driver->tap("playPanel");
    driver->until("facebookConfirm");
    driver->tap("facebookConfirm");
    driver->until("GameChoice");
    // After the invitation he no longer counts as someone to invite, while the second flag keeps
    // the fact that he was.
    EXPECT_TRUE(!newcomer->InvitableFriend && newcomer->InvitableFriendSav);
}

// The Facebook sign-in that the friends card asks for links the account it comes from, which Facebook then leads to.
TEST_F(Opponent, AnAccountConnectsToChallengeAFriendAndFacebookLeadsToItAfterwards) {
    registerAccount();
    // Kept from before the sign-in: the account must have this code afterwards, and again when
    // Facebook alone is used to come back.
    const QString code = players().moi->Code;
    openChoices();
    driver->tap("ChooseFriends");
    driver->until("facebookConfirm");
    driver->tap("facebookConfirm");
    driver->until("Lobby");
    EXPECT_EQ(popupMessage(), translate("PopupFacebookTexte")) << "the lobby tells what the sign-in brought";
    inspect("lobby_facebook_connected");
    answerPopup();
    driver->wait(1.5);
    EXPECT_EQ(players().moi->Code, code);

    Scenes::Load("SettingsProfile");
    driver->until("Logout");
    // Logging out leaves Facebook as the one way in, so the last check rests on the link kept by
    // the server.
    tapAndWait("Logout");
    signInWithFacebook();
    EXPECT_EQ(players().moi->Code, code) << "Facebook leads to a player of its own";
}

TEST_F(Opponent, TheAffinityDuelChallengesOnAPlaylist) {
    registerAccount();
    openChoices();
    driver->tap("ChooseAffinity");
    driver->until("opponentRow");
    driver->wait(0.5);
    inspect("affinity_list");
    // The second row is used from here on, by its index 1.
    const QString chosen = driver->text("playerName", 1);
    driver->tap("playPanel", 1);
    driver->until("SelectPlaylist");
    driver->wait(1);
    inspect("affinity_duel");

    // The second visit needs no server.
    server.stop();
    // A value that the server never sent: finding it on screen proves that the second visit reads
    // what was kept. It also shows that 72.5 is displayed as 72%, not rounded up.
    PlaylistManager::instance()->opponentAffinitiesInfo.first().totalCompatibilityPercent = 72.5F;
    driver->tap("back");
    driver->until("opponentRow");
    driver->tap("avatarDetail", 1);
    driver->until("compatibilityText");
    EXPECT_EQ(driver->text("compatibilityText"), "72%");

    // Starting the match does need the server, so it is back before the tap.
    server.start();
    driver->tap("SelectPlaylist", 1);
    driver->until("GameLoading");
    EXPECT_EQ(opponentOfTheMatch(), chosen);
    EXPECT_EQ(players().DefiEnCours->LaPlaylist, MatchManager::instance()->playlist);
    EXPECT_TRUE(Player::Recupere().isEmpty());
    playTurn(*driver);
    leaveResults(*driver);
    driver->until("matchRow");
    // The challenge must show in the lobby after the turn, under the name read from the list.
    EXPECT_TRUE(driver->showsText(chosen));
}

TEST_F(Opponent, TheDuelEnlargesAFacebookPictureAndSurvivesADeadServer) {
    speakFrench();
    loginWithFacebook();
    openChoices();
    driver->tap("ChooseFriends");
    driver->until("opponentRow");
    driver->tap("avatarDetail");
    driver->until("SelectPlaylist");
    // The same item name serves twice: in the list the picture opened the duel, and in the duel it
    // opens the enlarged picture.
    driver->tap("avatarDetail");
    driver->until("avatarZoom");
    inspect("avatar_zoom");
    driver->tap("Close");
    driver->wait(1);
    EXPECT_FALSE(driver->shows("avatarZoom"));

    // The failure must be told in a popup and leave the duel on screen.
    server.stop();
    driver->tap("SelectPlaylist");
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    EXPECT_TRUE(driver->shows("SelectPlaylist"));

    // The lobby offers the challenge that was lost again, on the same playlist.
    const PlaylistPtr playlist = MatchManager::instance()->playlist;
    // The server has to be back before the popup is answered, because the answer leads on to the
    // lobby, where the challenge is looked for.
    server.start();
    answerPopup();
    driver->until("matchRow");
    driver->wait(1);
    driver->tap("gamePanel");
    driver->until("GameLoading");
    // In capitals like the other labels, and with the French word for the house, since the test
    // speaks French.
    EXPECT_EQ(opponentOfTheMatch(), "MAESTRO (MAISON)");
    EXPECT_EQ(players().DefiEnCours->LaPlaylist, playlist);
}

} // namespace
