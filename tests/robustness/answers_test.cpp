/*
 * Replays requests of a logged-in game while a relay replaces their answers with damaged copies,
 * to show that no router or parser crashes on them. exercise() records the first real answer to a
 * request, serves mutated copies of it, and ends on the true one so that the game is left in a
 * usable state. The test depends on that: it takes its opponent from the exercised lobby and its
 * match from the exercised reply before running the other requests.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/match/question.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/music_requests.h"
#include "net/typed/playlist_requests.h"
#include "net/typed/streaming_requests.h"
#include "robustness/mutation.h"

namespace {

// Counts only the damaged rounds; exercise() adds one real round before them and one after. Its
// waits add up to 16.8 seconds per request: three of 2 seconds and 24 of 0.45.
constexpr int MutationsOfEachAnswer = 25;

template <class Request>
void send() {
    GameManager::cnx->SendRequest(Connexions::GetServerRequest<Request>());
}

// Every router and parser, fed damaged copies of what the local server really answers.
class DamagedAnswers : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    // The relay has to be set up before the game starts, so that the game's traffic passes through
    // it.
    DamagedAnswers() {
        useRelay();
        start();
        blankScenesBut("LoadingLogin");
        registerAccount();
    }

    // Sends the request for real, then again and again for damaged copies of that answer, then for the true one.
    void exercise(const Action& request) {
        std::optional<Relay::Exchange> genuine;
        // Round 0 gets the real answer, rounds 1 to 25 get damaged copies and round 26 gets the
        // recorded body unchanged.
        for (int round = 0; round <= MutationsOfEachAnswer + 1; ++round) {
            relay->setHandler([&, round](Relay::Exchange& exchange) {
                // Files, and posts with another name, go through untouched, so only the answer
                // under test is damaged. The first post seen is taken as that answer, so the
                // request should not be preceded by another one.
                if (!exchange.isPost || !genuine || exchange.name != genuine->name) {
                    exchange.forward();
                    if (exchange.isPost && !genuine)
                        genuine = exchange;
                } else {
                    exchange.body = round > MutationsOfEachAnswer ? genuine->body : mutated(genuine->body, random);
                }
            });
            request();
            // The longer waits let the real answer arrive, and let the last damaged one settle
            // before the true one is sent.
            driver->wait(round == 0 || round >= MutationsOfEachAnswer ? 2 : 0.45);
        }
        // The handler refers to local variables of this method and must be removed before they go
        // out of scope.
        relay->setHandler({});
        ASSERT_TRUE(genuine);
        // An answer carrying an error code other than 0 would make all the rounds pointless,
        // because the content would not be read.
        EXPECT_FALSE(QString(genuine->body).contains(QRegularExpression(R"("err\w+":[1-9])")))
            << "a refusal exercises no parser: " << genuine->body.left(200).toStdString();
    }

    // Seeded by the test parameter, so a failing run draws the same random sequence again.
    std::mt19937 random{unsigned(GetParam())};
};

} // namespace

TEST_P(DamagedAnswers, CrashNothing) {
    Connexions& cnx = *GameManager::cnx;
    PlayersManager& players = *GameManager::playersManager;
    exercise([&] { cnx.CnxLobby(); });
    const PlayerPtr rival = players.lobbyOpponents().value(0);
    ASSERT_TRUE(rival);
    const QString code = rival->Code;

    exercise([&] { cnx.CnxRepondre(code); });
    const DefiPtr match = players.DefiEnCours;
    ASSERT_TRUE(match);
    const QuestionPtr question = match->getQuestion(0);
    MatchManager::instance()->player = rival;
    // Parentheses matter: this is five times the value 1, while braces would give a list of the
    // two values 5 and 1.
    const QList<int> five(5, 1);

    const Action requests[] = {
        [&] { cnx.CnxEnvoiReponses(code, five, five, five); },
        [&] { cnx.CnxResultatPartie(); },
        [&] { cnx.CnxFicheFilm(question->IdFilm, question->IdMusique, 0); },
        [&] { cnx.RequestMovie(question->IdMusique, question->IdFilm); },
        [&] { cnx.CnxJaime(question->IdMusique, true); },
        [&] { cnx.CnxFavoris(players.moi->Code); },
        [&] { cnx.CnxGolds(0, 1, "debit_50/50"); },
        [&] { cnx.CnxNbDefisEnAttente(); },
        [&] { cnx.CnxJoueursAffinite(1); },
        [&] { cnx.CnxJoueursRecents(1); },
        [&] { cnx.CnxAffinites(code); },
        [&] { cnx.CnxAdversaires(players.moi->Code); },
        [&] { cnx.CnxInfosPeriode(1, 1); },
        [&] { cnx.CnxClassement("global_film", true, {}, false); },
        [&] { cnx.CnxPlaylists(); },
        [&] { cnx.CnxPlaylistFavorite("classics", true); },
        [&] { cnx.CnxEnvoiMessage(code, "Hello"); },
        [&] { cnx.CnxListExpediteurs(); },
        [&] { cnx.CnxGetMessages(code, {}, 0); },
        [&] { cnx.CnxSendStatTradMess("1", "en", "fr", "Hello", 5); },
        [&] { cnx.CnxChangeLangue("FR"); },
        [&] { cnx.CnxProfil(1, "id", 1); },
        [&] { cnx.CnxModifProfil({}, {}, "Ada", {}); },
        send<ServerRequestFavoriteTracks>,
        send<ServerRequestLastTracks>,
        send<ServerRequestEditoTopLike>,
        send<ServerRequestPlaylists>,
        send<ServerRequestDeezerConnected>,
        [&] { cnx.CnxNouveauDefi("epics", rival, false, false); },
        [&] { players.DoConnexion(); },
    };
    for (int number = 0; const Action& request : requests) {
        // The trace counts from 1 and tells which request failed. A failed assertion inside
        // exercise() leaves only that call, and the loop goes on with the next request.
        SCOPED_TRACE(++number);
        exercise(request);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedAnswers, testing::ValuesIn(seeds(2)), testing::PrintToStringParamName());
