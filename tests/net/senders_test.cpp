/*
 * Calls the senders of Connexions one after another and compares the JSON text that reaches the
 * test peer with a literal, so that a moved key, a dropped field or a number turned into a text
 * fails. The fixture boots the game with a player whose code is 42, and sent() steps the driver
 * and reads the form field dde of the newest post. The first test runs a table of calls in one
 * session. The later ones first set shared state, such as stored credentials, the match manager or
 * the current match, because the batch depends on it.
 */
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/storage/data_storage.h"
#include "model/match/defi.h"
#include "model/match/fiche_film.h"
#include "model/match/match_manager.h"
#include "model/match/question.h"
#include "model/playlists/playlist.h"
#include "model/playlists/playlist_manager.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"
#include "support/online_test.h"

using testing::EndsWith;
using testing::HasSubstr;

// The wire, byte for byte: the server sees the order of the keys and tells a text from a number.
namespace {

// The same action 1 that CnxGolds writes, with nothing credited or debited. It has no outer
// braces, so that it can be spliced between the other actions of a batch.
const std::string ReadGold = R"("1":{"credit":0,"debit":0,"libelle":""})";

class Senders : public OnlineTest {
protected:
    void SetUp() override {
        boot();
        // Requests 36 and 37 take no player from their caller and send this code as code_joueur.
        me().Code = "42";
        peer.allow("*");
    }

    // The text of the batch that has just been posted.
    std::string sent() {
        // Lets the game run so that the post reaches the peer. It belongs after exactly one
        // sender, since last() shows the newest post only.
        driver->step();
        return peer.last().field("dde").toStdString();
    }

    // Built from the running machine, since the model, the system, the offset and the country
    // differ from one machine to another. writeJson adds the quotes and escapes of the model and
    // the system, which is why %1 and %3 stand bare while the others are quoted. The five values
    // go in with one call of arg(), so a percent sign inside one of them is not taken for a
    // placeholder.
    static std::string device() {
        return QString(R"("device_model":%1,"device_type":"%2","device_OS":%3,"decalage_utc":"%4","code_pays":"%5")")
            .arg(writeJson(Device::model()), Device::kind(), writeJson(Device::operatingSystem()),
                 QString::number(GameManager::gmtGap), CountryManager::instance()->GetCountryCode())
            .toStdString();
    }

    // The first name Bob must come out as prenom_adv and the last name Ray as nom_adv. Without a
    // second argument the opponent has no Facebook id and can be named by its code only.
    static PlayerPtr opponent(const QString& code, const QString& facebookId = {}) {
        const PlayerPtr player = PlayersManager::Create(facebookId, {}, false, false);
        player->Code = code;
        player->setFirstNameLastName("Bob", "Ray");
        return player;
    }
};

TEST_F(Senders, WriteEachPlainRequest) {
    Connexions& c = cnx();
    const auto playlist = std::make_shared<Playlist>("3", "Westerns");
    // Pairs of a call and the whole batch it must give. They run in order in one session, so a
    // setting made by one of them, such as the segment for request 53, still holds for those after
    // it.
    const std::pair<Action, std::string> cases[] = {
        {[&] { c.CnxGolds(0, 15, "debit_solo"); }, R"({"1":{"credit":0,"debit":15,"libelle":"debit_solo"}})"},
        {[&] { c.CnxGolds(5, 0, "gain"); },
         R"({"1":{"credit":5,"debit":0,"libelle":"gain","reponse_store_token":"","reponse_store":"","id_store":0,)"
         R"("payment_id":"","quantity":"","status":""}})"},
        {[&] {
             // The eight values fill the purchase fields in order, with the store id 3 as a
             // number. The credit above, which passes none, still writes the first six as blanks,
             // with 0 for the store id, but leaves out amount and currency. A debit writes none of
             // them.
             c.CnxGolds(5, 0, "", {"t", "r", 3, "p", "q", "s", "a", "c"});
         },
         R"({"1":{"credit":5,"debit":0,"libelle":"","reponse_store_token":"t","reponse_store":"r","id_store":3,)"
         R"("payment_id":"p","quantity":"q","status":"s","amount":"a","currency":"c"}})"},
        {[&] { c.CnxDeconnexion(); }, R"({"2":{}})"},
        {[&] { c.CnxResultatPartie(); }, R"({"9":{"code_adv":"","chronologie":"encours","idfb":""}})"},
        {[&] { c.CnxJaime("8", true); }, R"({"12":{"id_musique":"8","jaime":"1"}})"},
        {[&] { c.CnxFicheFilm("5", "8", -1); }, R"({"13":{"id_film":"5","id_musique":"8"}})"},
        {[&] { c.RequestMovie("8", "5"); }, R"({"13":{"id_film":"5","id_musique":"8"}})"},
        {[&] { c.CnxChangeLangue("FR"); }, R"({"14":{"langue":"FR"},"69":{},"7":{}})"},
        {[&] { c.CnxLobby(); }, R"({"15":{},)" + ReadGold + R"(,"39":{"lst_idfb":"","lst_code":""}})"},
        {[&] { c.CnxActionDefi("9", 3, "8"); }, R"({"16":{"code_adv":"9","action":3,"musique":"8"}})"},
        {[&] { c.CnxRepondre("9"); },
         R"({"17":{"code_adv":"9"},)" + ReadGold + R"(,"9":{"code_adv":"9","chronologie":"prec","idfb":""}})"},
        {[&] { c.CnxProfil(1, "id", -1); }, R"({"18":{"notif":"1","token_push":"id"}})"},
        {[&] { c.CnxProfil(0, "", 1); }, R"({"18":{"msg":"1"}})"},
        {[&] { c.CnxInfosPeriode(0, 1); }, R"({"21":{"encours":"0","prec":"1"}})"},
        {[&] { c.CnxCreerCompte("Ada", "a@b.org", "d"); },
         R"({"22":{"mail":"a@b.org","mdp":"d","pseudo":"Ada","langue_jeu":"EN","idapp":"",)" + device() +
             R"(,"invite":"0"},)" + ReadGold + R"(,"15":{}})"},
        {[&] { c.CnxAdversaires("9"); }, R"({"24":{"code_joueur":"9"}})"},
        {[&] { c.CnxFavoris("9"); }, R"({"27":{"code_joueur":"9"}})"},
        {[&] { c.CnxInviteAmi("a", "b"); }, R"({"30":{"token":"a","idfb":"b"}})"},
        {[&] { c.CnxChangePays("BE", false); }, R"({"31":{"code_pays":"BE","volontaire":"0"}})"},
        {[&] { me().Code = "42", c.CnxJoueursAffinite(1); }, R"({"36":{"code_joueur":"42","num_page":1}})"},
        {[&] { me().Code = "42", c.CnxJoueursRecents(2); }, R"({"37":{"code_joueur":"42","num_page":2}})"},
        {[&] { c.CnxAffinites("9"); }, R"({"38":{"code_joueur":"9"}})"},
        {[&] { c.CnxInfosJoueurs(); }, R"({"39":{"lst_idfb":"","lst_code":""}})"},
        {[&] { c.CnxClassement("global_tv", true, playlist, false); },
         R"({"46":{"type_clsst":"global_tv","moi":"1","id_playlist":"3","adv":"0"},"59":{}})"},
        {[&] { c.CnxPlaylistFavorite("3", false); }, R"({"47":{"id_playlist":"3","jaime":"0"}})"},
        {[&] {
             // The list keeps the order of the caller, under keys counted from 0: playlist 9
             // becomes "0" and playlist 3 becomes "1", although 3 is the lower id.
             c.CnxPlaylistFavorite({{"9", true}, {"3", false}});
         },
         R"({"47":{"tab_pl":{"0":{"id_playlist":"9","jaime":"1"},"1":{"id_playlist":"3","jaime":"0"}}}})"},
        {[&] { c.CnxLectureMusique("8"); }, R"({"48":{"id_musique":"8"}})"},
        {[&] { c.CnxLoupeAvatar("9"); }, R"({"49":{"code_joueur":"9"}})"},
        {[&] { Settings::setSegmentId("s"), c.CnxPassOublie("a@b.org"); },
         R"({"53":{"email":"a@b.org","segment":"s"}})"},
        {[&] { c.CnxModifProfil({}, "", "", ""); }, R"({"54":{},"83":{"optin":"0"}})"},
        {[&] { c.CnxModifProfil(QDate(1990, 2, 3), "d", "Ada", "a@b.org"); },
         R"({"54":{"dnaiss":"1990-02-03","mdp":"d","pseudo":"Ada","email":"a@b.org"},"83":{"optin":"0"}})"},
        {[&] { c.CnxListExpediteurs(); }, R"({"56":{},"59":{}})"},
        {[&] { c.CnxEffacerMessage("9"); }, R"({"57":{"code_adv":"9"}})"},
        {[&] { c.CnxGetMessages("9", "77", 1); }, R"({"58":{"code_adv":"9","id_fb":"77","maj":"1"},"59":{}})"},
        {[&] { c.CnxBloquerJoueur("9", -1); }, R"({"61":{"code_adv":"9","block":"-1"}})"},
        {[&] { c.CnxSendStatTradMess("4", "fr", "en", "Hi", 5); },
         R"({"64":{"id_mess":"4","source":"fr","target":"en","text":"Hi","nb_cars":5}})"},
        {[&] { c.CnxPlaylists(); }, R"({"69":{}})"},
        {[&] { c.CnxOptin(); }, R"({"83":{"optin":"0"}})"},
    };
    // The whole text is compared, so an action that joins or leaves a batch fails the case just as
    // a changed value does.
    for (const auto& [send, batch] : cases) {
        send();
        EXPECT_EQ(sent(), batch);
    }
}

TEST_F(Senders, FirstSignUpCarriesTheOptInAndTheOpeningPlaylist) {
    Settings::setSegmentId("s");
    PlayersManager::optin = true;
    PlaylistManager::urlPlaylistId = "3";
    cnx().CnxConnexion("a@b.org", "d", "0", "inscrip");
    EXPECT_EQ(sent(), R"({"0":{"idfb":"","token_for_business":"","invite":"0","idapp":"","mdp":"d","email":"a@b.org",)"
                      R"("langue_jeu":"EN",)" +
                          device() + R"(,"type":"inscrip","segment":"s","id_playlist":"3"},)" + ReadGold +
                          R"(,"7":{},"15":{},"69":{},"83":{"optin":"1"}})");
    // The sign-up uses up both values, so that they are not sent a second time by a later login.
    EXPECT_FALSE(PlayersManager::optin);
    EXPECT_EQ(PlaylistManager::urlPlaylistId, "");

    // The playlist is set again to show that the type of the login decides: with identif the batch
    // has no id_playlist although an id is waiting, and no action 83.
    PlaylistManager::urlPlaylistId = "3";
    cnx().CnxConnexion("a@b.org", "d", "0", "identif");
    EXPECT_THAT(sent(), EndsWith(R"("type":"identif","segment":"s"},)" + ReadGold + R"(,"7":{},"15":{},"69":{}})"));
}

TEST_F(Senders, LoginTakesTheStoredCredentialsExceptForAGuest) {
    // The keys of the stored mail and password end in the player's code, here 42.
    DataStorage::SetString("last_codejoueur", "42");
    DataStorage::SetString("EmailKS_42", "a@b.org");
    DataStorage::SetString("Pass_42", "d");
    cnx().CnxConnexion({}, {}, "0", "identif");
    EXPECT_THAT(sent(), HasSubstr(R"("invite":"0","idapp":"","mdp":"d","email":"a@b.org")"));
    // passtmp holds the password that was just sent, also when it came from the storage and not
    // from the caller.
    EXPECT_EQ(cnx().passtmp, "d");

    // The "1" makes this a guest login. The arguments are as empty as before and the stored
    // credentials are still there, but mail and mdp now go out empty, and passtmp is emptied too.
    cnx().CnxConnexion({}, {}, "1", "identif");
    EXPECT_THAT(sent(), HasSubstr(R"("invite":"1","idapp":"","mdp":"","email":"")"));
    EXPECT_EQ(cnx().passtmp, "");
}

TEST_F(Senders, NewChallengeNamesItsOpponentAndItsKind) {
    MatchManager& match = *MatchManager::instance();
    match.creationType = MatchManager::CreationType::Random;
    // Without an opponent the three fields about it are sent empty rather than left out, and the
    // random creation goes out as type_crea 2.
    cnx().CnxNouveauDefi("3", nullptr, false, false);
    EXPECT_EQ(sent(), R"({"8":{"id_playlist":"3","id_type_jeu":1,"code_adv":"","nom_adv":"","prenom_adv":"",)"
                      R"("revanche":"0","type_crea":2},)" +
                          ReadGold + "}");

    // With an opponent and this flag off, the challenge is a return match: revanche is 1,
    // type_crea is 5, and action 9 asks for the previous result in the same batch. Action 8 names
    // the opponent by the Facebook id 77, while action 9 has the code 9 in code_adv and 77 in
    // idfb.
    match.NouvelleCreationDefi = false;
    cnx().CnxNouveauDefi("3", opponent("9", "77"), false, false);
    EXPECT_EQ(sent(), R"({"8":{"id_playlist":"3","id_type_jeu":1,"code_adv":"77","nom_adv":"Ray","prenom_adv":"Bob",)"
                      R"("revanche":"1","type_crea":5},)" +
                          ReadGold + R"(,"9":{"code_adv":"9","chronologie":"prec","idfb":"77"}})");

    // A Facebook id of "0" counts as none, so code_adv falls back to the code 9. With the last
    // argument true, type_crea is 10 instead of 5.
    cnx().CnxNouveauDefi("3", opponent("9", "0"), false, true);
    EXPECT_THAT(sent(),
                HasSubstr(R"("code_adv":"9","nom_adv":"Ray","prenom_adv":"Bob","revanche":"1","type_crea":10)"));
    // A code of "0" with no Facebook id names nobody and is sent as an empty text.
    cnx().CnxNouveauDefi("3", opponent("0"), false, false);
    EXPECT_THAT(sent(), HasSubstr(R"("code_adv":"","nom_adv")"));
    // Solo mode sends "0" as code_adv although the opponent has the code 9, and revanche goes back
    // to 0 although NouvelleCreationDefi is still off.
    match.soloMode = true;
    cnx().CnxNouveauDefi("3", opponent("9"), false, false);
    EXPECT_THAT(sent(), HasSubstr(R"("code_adv":"0","nom_adv":"Ray","prenom_adv":"Bob","revanche":"0")"));
}

TEST_F(Senders, AnswersAskForTheResultOnASecondTurn) {
    // With this setting off, the result is asked for with the answers of the second turn only,
    // which is TourEnCours 1.
    Settings::requestResultsOnFirstTurn = false;
    DataStorage::SetInt("BestScore", 900, true);
    players().DefiEnCours = std::make_shared<Defi>("", 2);
    cnx().chronologieResultatPartie = "prec";
    // The three lists are read side by side by index: entry 0 is answer 2 with chrono 1500 and
    // score 2150, entry 1 is answer -1 with chrono 30000 and score 0.
    cnx().CnxEnvoiReponses("9", {2, -1}, {1500, 30000}, {2150, 0});
    EXPECT_EQ(sent(), R"({"11":{"code_adv":"9","best_score_periode":"0","best_score":"900","tab_reponses":)"
                      R"({"0":{"id_reponse":2,"chrono":1500,"score":2150},)"
                      R"("1":{"id_reponse":-1,"chrono":30000,"score":0}}},)" +
                          ReadGold + "}");
    // No result was asked for, so the value set before the call stays.
    EXPECT_EQ(cnx().chronologieResultatPartie, "prec");

    players().DefiEnCours->TourEnCours = 1;
    // Empty lists still write tab_reponses, as an empty object. Action 9 now follows, and the same
    // call switches chronologieResultatPartie from prec to encours.
    cnx().CnxEnvoiReponses("9", {}, {}, {});
    EXPECT_THAT(sent(), EndsWith(R"("tab_reponses":{}},)" + ReadGold +
                                 R"(,"9":{"code_adv":"9","chronologie":"encours","idfb":""}})"));
    EXPECT_EQ(cnx().chronologieResultatPartie, "encours");
}

TEST_F(Senders, FriendsMessageCountsLeaveOutThoseWhoDoNotPlay) {
    me().getAmis() = {opponent("1", "71"), opponent("2"), opponent("3", "73"), opponent("4", "74")};
    // Friend 3 is left out although it has the Facebook id 73. Of the others, 1 and 4 go by their
    // Facebook ids and 2, which has none, by its code, so no friend is in both lists.
    me().getAmis()[2]->InvitableFriend = true;
    cnx().CnxGetMessagesAmis();
    EXPECT_EQ(sent(), R"({"55":{"lst_idfb":"71,74","lst_code":"2"}})");
}

TEST_F(Senders, TraceIsDatedAndSigned) {
    // The clock is fixed so that the text can be compared. The hour is written without a leading
    // zero, 9:05:07, while minutes and seconds keep theirs.
    Clock::detachDate(QDateTime(QDate(2024, 5, 6), QTime(9, 5, 7)));
    me().setPseudo("Ada");
    cnx().CnxTraceBug("oops");
    EXPECT_EQ(sent(), R"({"50":{"log":"2024-05-06 9:05:07 : Ada : oops"}})");
}

TEST_F(Senders, MovieSheetReusesAPosterOfEitherMatch) {
    for (DefiPtr* defi : {&players().DefiPrecedent, &players().DefiEnCours}) {
        *defi = std::make_shared<Defi>("", 2);
        (*defi)->getQuestion(1)->IdFilm = "5";
    }
    // Both matches have film 5 as question 1, but only the current one holds a picture, so knowing
    // the film is not enough to supply the poster.
    const Sprite poster = players().DefiEnCours->getQuestion(1)->AfficheSprite = Sprite::icon("movie");
    // The poster is reused only when film and question agree: film 6 is not in question 1, -1
    // names no question, and film 5 was given to question 1, not to 2.
    const std::tuple<QString, int, bool> cases[] = {{"5", 1, true}, {"6", 1, false}, {"5", -1, false}, {"5", 2, false}};
    for (const auto& [film, question, found] : cases) {
        // The sheet is in place when the call returns, so the poster can be compared without a
        // step of the driver or an answer.
        cnx().CnxFicheFilm(film, "8", question);
        EXPECT_EQ(players().FicheDuFilm->Affiche == poster, found) << question;
    }
}

} // namespace
