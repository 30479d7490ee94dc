/*
 * Checks the contract that the routers share: each raises its event once, with the error code
 * found under its own number, or throws std::invalid_argument when the answer cannot be read. A
 * table pairs each number with its router and event, and route() returns the codes that the event
 * carried. Routers that depart from this rule, by reporting success whatever the error, have a
 * test of their own.
 */
#include "responses/answer_test.h"

namespace {

using Routers = AnswerTest;

TEST_F(Routers, RaiseTheirEventOnceWithTheErrorOfTheirSubRequest) {
    Connexions& cnx = theConnection();
    // The number builds both keys, so 15 means "err15" and "rep15". It must belong to the router
    // beside it, or the error would not be found.
    const struct {
        int code;
        Router router;
        Connexions::ReponseReceived& event;
    } routers[] = {
        {8, retourNouveauDefi, cnx.OnCnxNouveauDefi},
        {9, retourResultatPartie, cnx.OnCnxResultatPartie},
        {11, retourEnvoiReponses, cnx.OnCnxEnvoiReponses},
        {13, retourFicheFilm, cnx.OnCnxFicheFilm},
        {15, retourLobby, cnx.OnCnxLobby},
        {17, retourRepondre, cnx.OnCnxRepondreDefi},
        {18, retourProfil, cnx.OnCnxProfil},
        {22, retourCreerCompte, cnx.OnCnxCreerCompte},
        {24, retourAdversaires, cnx.OnCnxAdversaires},
        {27, retourFavoris, cnx.OnCnxFavoris},
        {36, retourJoueursAffinite, cnx.OnCnxJoueursAffinite},
        {37, retourJoueursRecents, cnx.OnCnxJoueursRecents},
        {38, retourAffinites, cnx.OnCnxAffinites},
        {46, retourClassement, cnx.OnCnxClassement},
        {47, retourPlaylistFavorite, cnx.OnCnxPlaylistFavorite},
        {53, retourPassOublie, cnx.OnCnxPassOublie},
        {54, retourModifProfil, cnx.OnCnxModifProfil},
        {55, retourGetMessagesAmis, cnx.OnCnxGetMessagesAmis},
        {56, retourListExpediteurs, cnx.OnCnxListExpediteurs},
        {57, retourEffacerMessage, cnx.OnCnxEffacerMessage},
        {58, retourGetMessages, cnx.OnCnxGetMessages},
        {59, retourNbDefisEnAttente, cnx.OnCnxNbDefisEnAttente},
        {60, retourEnvoiMessage, cnx.OnCnxEnvoiMessage},
        {61, retourBloquerJoueur, cnx.OnCnxBloquerJoueur},
    };
    for (const auto& [code, router, event] : routers) {
        SCOPED_TRACE(code);
        const std::string err = "err" + std::to_string(code);
        const std::string rep = "rep" + std::to_string(code);
        // The balance in rep1 comes with an error, and the check after the loop expects that it
        // was not taken: Golds stays 0.
        EXPECT_EQ(route(router, event, {{err, 3}, {"rep1", {{"solde", 99}}}}), Codes{3});
        EXPECT_EQ(route(router, event, {{err, "12"}}), Codes{12});
        // Null, an empty string, a bare number and empty containers all count as an answer without
        // content, which is a success and not a fault.
        for (const Json& absent : {Json(), Json(""), Json(5), Json::array(), Json::object()})
            EXPECT_EQ(route(router, event, {{err, "0"}, {rep, absent}}), Codes{0}) << absent;
        // An error code that is not a number must throw, as reading it as 0 would report a
        // success.
        EXPECT_THROW(router({{err, "oops"}}), std::invalid_argument);
    }
    EXPECT_EQ(localPlayer().Golds(), 0);
}

TEST_F(Routers, SomeCompleteWhateverTheError) {
    Connexions& cnx = theConnection();
    EXPECT_EQ(route(retourActionDefi, cnx.OnCnxLobby, {{"err16", 12}}), Codes{0});
    EXPECT_EQ(route(retourInfosPeriode, cnx.OnCnxConnexion, {{"err21", 1}}), Codes{0});
    EXPECT_EQ(route(retourInfosJoueurs, cnx.OnCnxConnexion, {{"err39", 1}}), Codes{0});
    EXPECT_EQ(route(retourGolds, cnx.OnCnxGolds, json(R"({"err1": 1, "rep1": {"solde": "55"}})")), Codes{0});
    // An unreadable balance still completes the request and leaves the 55 received before, but an
    // answer with no balance at all raises nothing.
    EXPECT_EQ(route(retourGolds, cnx.OnCnxGolds, json(R"({"rep1": {"solde": "many"}})")), Codes{0});
    EXPECT_EQ(route(retourGolds, cnx.OnCnxGolds, json(R"({"rep1": {"other": 1}})")), Codes{});
    EXPECT_EQ(localPlayer().Golds(), 55);
    // The payload is a bare string here, not an envelope, and the event gets the code 9.
    EXPECT_EQ(route(retourConnexionErreur, cnx.OnCnxErreurGenerale, "refused"), Codes{9});
}

// These answers have content of the wrong kind. An empty array in place of rep15 passes in the
// table test, but one holding "x" does not. A playlist listed twice is refused as well.
TEST_F(Routers, AnUnreadablePayloadIsNeverASuccess) {
    const std::pair<Router, const char*> cases[] = {
        {retourConnexion, R"({"rep0": {"code_j": 7}})"},
        {retourConnexion, R"({"rep0": {"periode_fin": "soon"}})"},
        {retourLobby, R"({"rep15": ["x"]})"},
        {retourLobby, R"({"rep15": {"tab_mon_tour": "x"}})"},
        {retourEnvoiReponses, R"({"rep11": {"score_moi": "1"}})"},
        {retourFicheFilm, R"({"rep13": {"titre": "No sheet was asked for"}})"},
        {retourClassement, R"({"rep46": {"rang_moi": "first"}})"},
        {retourJoueursAffinite, R"({"rep36": {"seuil": "high"}})"},
        {retourAffinites, R"({"rep38": {"tab_pl": [{"id_playlist": "P1"}, {"id_playlist": "P1"}]}})"},
    };
    for (const auto& [router, envelope] : cases)
        EXPECT_THROW(router(json(envelope)), std::invalid_argument) << envelope;
    // The two logins failed while being read, so neither may leave the connection marked as
    // established.
    EXPECT_FALSE(theConnection().cnxOk);
}

} // namespace
