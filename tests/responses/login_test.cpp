/*
 * Checks what a login answer changes in the player, the settings, the stored data and the
 * streaming service, and when it raises OnCnxConnexion. Most tests go through login(), which wraps
 * a payload as rep0 and returns the codes that the event carried. Stored keys ending in a player
 * code, such as Pass_42, tie the data to one account. Several tests send two or more answers in a
 * row, because the result depends on what the previous login, logout or period summary left
 * behind.
 */
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "core/storage/data_storage.h"
#include "model/catalogue/movie_music_manager.h"
#include "responses/answer_test.h"
#include "responses/promo_list.h"

namespace {

class LoginAnswer : public AnswerTest {
protected:
    static Codes login(const char* payload) {
        return route(retourConnexion, theConnection().OnCnxConnexion, {{"rep0", json(payload)}});
    }
    // The answer itself carries no credentials: the router takes them from emailtmp and passtmp,
    // so both must be set before the login.
    static void loginWithAccount() {
        theConnection().emailtmp = "jo@host.fr";
        theConnection().passtmp = "digest";
        login(R"({"token": "T", "code_j": "42"})");
    }
};

TEST_F(LoginAnswer, FillsThePlayer) {
    // The stored start equals periode_deb below, so no new period is seen and the login completes
    // at once with code 0.
    DataStorage::SetString("debut_periode_42", "2024-03-25 00:00:00");
    // The parts compete for the same fields. The "0" in msg_ok turns the messenger off despite the
    // 4 unread messages of rep15, the empty pseudo of rep10 does not replace "Jo", and the two
    // birth dates end in separate fields.
    const Json envelope = json(R"({"rep1": {"solde": 120}, "rep15": {"msg_non_lus": 4}, "rep18": {"notif": "0"},
        "rep10": {"pseudo": "", "dnaiss": "1991-01-02"},
        "rep0": {"token": "T", "code_j": "42", "idapp": "A", "pays": "BE", "pays_titres": "FR", "pseudo": "Jo",
            "nouveau": "0", "msg_ok": "0", "optin": "O", "dnaiss": "1990-05-17", "periode_deb": "2024-03-25 00:00:00",
            "periode_fin": "2024-03-31 02:30:00", "st_services": "x,deezer", "streaming": "spotify", "nb_cx": 8,
            "param_joueur_recent": "x", "param_joueur_novice": "6", "param_pmax_rn": 5}})");
    EXPECT_EQ(route(retourConnexion, theConnection().OnCnxConnexion, envelope), Codes{0});

    const Player& me = localPlayer();
    EXPECT_EQ((QStringList{thePlayers().Token(), me.Code, me.Idapp(), me.Pays(), me.PaysTitres, me.Pseudo()}),
              (QStringList{"T", "42", "A", "BE", "FR", "Jo"}));
    EXPECT_TRUE(theConnection().cnxOk && theConnection().IsLobbyCharge && PlayersManager::optin && !me.Nouveau);
    EXPECT_EQ(me.Golds(), 120);
    EXPECT_EQ(me.NbMess, MessManager::messengerOff);
    EXPECT_EQ(me.DateNaiss(), QDate(1990, 5, 17));
    EXPECT_EQ(me.DateNaissFB(), QDate(1991, 1, 2));
    EXPECT_EQ(thePlayers().Notif(), 0);
    // On that night 02:30 does not exist in Central European time, as clocks jump from 02:00 to
    // 03:00. The hour survives only if the text is read as UTC.
    EXPECT_EQ(thePlayers().DateFinPeriode, QDateTime({2024, 3, 31}, {2, 30}, Qt::UTC));
    EXPECT_TRUE(MovieMusicManager::deezerServiceEnabled());
    EXPECT_EQ(MovieMusicManager::musicService(), MusicServiceType::Spotify);
    using Server = Settings::ServerParameters;
    // The unreadable "x" ends as 0 instead of failing the login, and playlistsTopSpace is 6, not
    // the 5 sent as param_pmax_rn.
    EXPECT_EQ((Codes{PlayersManager::loginCount, Server::recentUser, Server::beginnerUser, Server::playlistsTopSpace}),
              (Codes{8, 0, 6, 6}));
    EXPECT_FALSE(DataStorage::HasKey("last_codejoueur"));
}

TEST_F(LoginAnswer, KeepsCredentialsUntilLogoutButNotFromASilentLogin) {
    // Marks the next login as silent. That login stores no password and lowers the flag, so the
    // second, identical one is treated as an ordinary login and does store it.
    theConnection().recoencours = true;
    loginWithAccount();
    EXPECT_FALSE(DataStorage::HasKey("Pass_42") || theConnection().recoencours);

    loginWithAccount();
    EXPECT_EQ(DataStorage::GetString("last_codejoueur"), "42");
    EXPECT_EQ(DataStorage::GetString("EmailKS_42"), "jo@host.fr");
    EXPECT_EQ(DataStorage::GetString("Pass_42"), "digest");
    EXPECT_FALSE(localPlayer().Invite);

    // The error code does not matter here: a logout answered with an error still erases the stored
    // credentials.
    retourDeconnexion({{"err2", 3}});
    for (const char* key : {"last_codejoueur", "EmailKS_42", "Pass_42"})
        EXPECT_FALSE(DataStorage::HasKey(key)) << key;
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(thePlayers().Token() + localPlayer().Pass + localPlayer().EmailKS(), "");
    EXPECT_FALSE(theConnection().cnxOk);
}

TEST_F(LoginAnswer, KeepsAPartnerLinkForItsOwnPlayerOnly) {
    for (const bool loggedOut : {false, true}) {
        login(R"({"code_j": "42", "streaming": "deezer"})");
        // An empty streaming value does not unlink by itself: it keeps the service when the same
        // player logs in again, and drops it when the code changes from 42 to 43, with or without
        // a logout between them.
        login(R"({"code_j": "42", "streaming": ""})");
        EXPECT_EQ(MovieMusicManager::musicService(), MusicServiceType::Deezer) << "the same player again";
        if (loggedOut)
            retourDeconnexion({{"err2", 0}});
        login(R"({"code_j": "43", "streaming": ""})");
        EXPECT_EQ(MovieMusicManager::musicService(), MusicServiceType::None) << loggedOut;
        login(R"({"code_j": "43", "streaming": "deezer"})");
        EXPECT_EQ(MovieMusicManager::musicService(), MusicServiceType::Deezer);
        login(R"({"code_j": "44"})");
    }
}

// A period start that differs from the stored one resets the best score and holds back the login
// event. Once the summary has been handled, the same payload no longer counts as a new period and
// completes directly.
TEST_F(LoginAnswer, ANewPeriodDefersTheLoginUntilItsSummaryHasCome) {
    const char* payload = R"({"periode_deb": "2024-03-25 00:00:00"})";
    DataStorage::SetInt("BestScorePeriod", 900, true);
    DataStorage::SetString("debut_periode", "2024-03-18 00:00:00");
    EXPECT_EQ(login(payload), Codes{});
    EXPECT_EQ(DataStorage::GetInt("BestScorePeriod", -1, true), 0);
    EXPECT_FALSE(DataStorage::HasKey("debut_periode") || DataStorage::HasKey("debut_periode_7"));

    retourInfosPeriode(Json::object());
    theConnection().changementPeriode = false;
    EXPECT_EQ(login(payload), Codes{0});
}

TEST_F(LoginAnswer, ASummaryDoesNotCompleteALoginThatFailed) {
    // The numeric streaming value makes the router throw after a new period was announced. The
    // summary that follows must then find no login waiting to be completed.
    EXPECT_THROW(login(R"({"periode_deb": "2024-03-25 00:00:00", "streaming": 1})"), std::invalid_argument);
    EXPECT_EQ(route(retourInfosPeriode, theConnection().OnCnxConnexion, Json::object()), Codes{});
}

TEST_F(LoginAnswer, OnlyALoginAfterAPauseRefreshesTheLobby) {
    // The flag serves one login: the first answer refreshes the lobby and uses it up, so the
    // second raises nothing on OnCnxLobby.
    theConnection().connexionAutomatique = true;
    EXPECT_EQ(route(retourConnexion, theConnection().OnCnxLobby, {{"rep0", {{"token", "t"}}}}), Codes{0});
    EXPECT_EQ(route(retourConnexion, theConnection().OnCnxLobby, {{"rep0", {{"token", "t"}}}}), Codes{});
}

TEST_F(LoginAnswer, KeepsTheUsablePromos) {
    // The texts are URL-encoded, with "+" for a space and "%2B" for a plus sign, so "a+%2B" is
    // decoded to "a +".
    const Json good{{"id", "1"},          {"type_banniere", "b"},   {"url_image", "http%3A%2F%2Fh%2Fa.png"},
                    {"type_action", "3"}, {"action_clic", "a+%2B"}, {"tps_aff", "2.5"}};
    Json entries = Json::array({good, nullptr});
    // Each pair spoils one field of a good promo. The first five make the entry unusable, but an
    // unreadable duration only falls back to topBarScrollingTime, so two of the eight entries
    // remain.
    for (const auto& [key, value] : {std::pair{"type_action", "0"},
                                     {"type_action", "4"},
                                     {"url_image", "-1"},
                                     {"url_image", ""},
                                     {"action_clic", "-1"},
                                     {"tps_aff", "long"}}) {
        entries.push_back(good);
        entries.back()[key] = value;
    }
    QList<BannerInfo> promos;
    // The listener must be in place before the answer is handled, since the list is handed over
    // during that call.
    OnPromoListReceived.add(Owner::app(), [&](const QList<BannerInfo>& list) { promos = list; });
    retourConnexion({{"rep0", {{"token", "t"}}}, {"rep7", {{"tab_promos", entries}}}});

    ASSERT_EQ(promos.size(), 2);
    EXPECT_EQ(promos[0].url, "http://h/a.png");
    EXPECT_EQ(promos[0].actionString, "a +");
    EXPECT_EQ(promos[0].displayedDuration, 2.5F);
    EXPECT_EQ(promos[1].displayedDuration, Settings::topBarScrollingTime);
}

TEST_F(LoginAnswer, AProfileChangeAppliesOnlyWhatWasSentAndAccepted) {
    loginWithAccount();
    // An empty passtmp stands for a password that was not changed, so the accepted answer must
    // leave the stored "digest" alone.
    theConnection().passtmp.clear();
    theConnection().pseudotmp = "Joe";
    retourModifProfil({{"err54", 2}});
    EXPECT_NE(localPlayer().Pseudo(), "Joe");
    retourModifProfil({{"err54", 0}});
    EXPECT_EQ(localPlayer().Pseudo(), "Joe");
    EXPECT_EQ(DataStorage::GetString("Pseudo_42"), "Joe");
    EXPECT_EQ(DataStorage::GetString("Pass_42"), "digest");
}

TEST_F(LoginAnswer, AGuestsPseudoFollowsTheLanguage) {
    // The guest name is made from the translated text by lowering its case and removing the space,
    // while the digits of the old pseudo are kept: "Dear Guest" and 1234 give "dearguest1234".
    LanguageManager::instance->Init(",English\n,EN\nserveur.invite,Dear Guest");
    localPlayer().setPseudo("invité1234");
    retourChangeLangue(Json::object());
    EXPECT_EQ(localPlayer().Pseudo(), "dearguest1234");
}

} // namespace
