/*
 * Checks the typed requests, objects that write their own action into a batch, read their own part
 * of the answer and raise an event with their error code. ask() sends one of them alone and gives
 * the codes it raised, while the first test sends fourteen in one package. The answers fill shared
 * stores such as MovieMusicManager and PlaylistManager, so within a test the order of the calls
 * matters: what one answer leaves is what the next one finds.
 */
#include "core/ui/popup/popup_manager.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "model/editorial/edito_handler.h"
#include "model/match/fiche_film.h"
#include "model/playlists/playlist_manager.h"
#include "net/typed/music_requests.h"
#include "net/typed/playlist_requests.h"
#include "net/typed/statistic_requests.h"
#include "net/typed/streaming_requests.h"
#include "support/online_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fills the request through Prepare() only when there are arguments. The constexpr test keeps that
// call from being compiled without any, so a request type with no matching Prepare() works too.
template <class T, class... Args>
std::shared_ptr<T> make(const Args&... args) {
    const auto request = Connexions::GetServerRequest<T>();
    if constexpr (sizeof...(args) > 0)
        request->Prepare(args...);
    return request;
}

// Marked as not liked, so a like found later on such a track cannot come from this field.
Json track(const QString& id) {
    return {{"id_musique", id},    {"lib_musique", "Theme"}, {"id_film", "5"},   {"lib_film", "Dunes"},
            {"url_affiche", "-1"}, {"jaime", "0"},           {"synchro", "non"}, {"tab_liens", Json::array()}};
}

class TypedRequests : public OnlineTest {
protected:
    void SetUp() override { boot(); }

    // What the request's event carried.
    QList<int> ask(const std::shared_ptr<IServerRequest>& request, const Reply& answer) {
        // A new list for each call, so a request that is asked again gives the codes of this
        // answer only.
        const auto& codes = record(request->OnServerResponseReceived);
        // The id of the request is its action number, so the peer expects a batch with this action
        // alone.
        peer.expect(QString::number(request->id()), answer);
        cnx().SendRequest(request);
        exchange();
        return codes;
    }
};

TEST_F(TypedRequests, TravelTogetherInAPackageAndReadTheirOwnErrors) {
    const std::shared_ptr<IServerRequest> requests[] = {make<ServerRequestMusicLike>("8", false),
                                                        make<ServerRequestMusicStats>("8", 31, 2),
                                                        make<ServerRequestFavoriteTracks>(),
                                                        make<ServerRequestLastTracks>(),
                                                        make<ServerRequestPlaylists>(),
                                                        make<ServerRequestDeezerConnected>(),
                                                        make<ServerRequestDeezerDesynchronise>(),
                                                        make<ServerRequestShareStats>(),
                                                        make<ServerRequestDeezerAuthStats>(),
                                                        make<ServerRequestTutoStats>("Lobby"),
                                                        make<ServerRequestLastPlaylist>("9"),
                                                        make<ServerRequestScheduleStats>("5"),
                                                        make<ServerRequestPosterNonAvailable>("8", "Video"),
                                                        make<ServerRequestEditoTopLike>("t")};
    ServerPackage package = Connexions::CreatePackage();
    QList<int> codes;
    // Each request is added twice, yet the batch holds its action once and its event is raised
    // once.
    for (const auto& request : requests) {
        request->OnServerResponseReceived.add(recording, [&codes](int code) { codes << code; });
        package.AddRequest(request).AddRequest(request);
    }
    peer.expect("12,23,27,68,69,70,71,73,74,76,77,79,80,81",
                R"({"err12":1,"err23":"x","err27":"3","err68":null,"err69":5,"err71":7,"err77":[],"err80":"9"})");
    cnx().SendPackage(package);
    exchange();

    EXPECT_EQ(peer.last().field("dde"),
              R"({"12":{"id_musique":"8","jaime":"0"},"23":{"id_musique":"8","duree":31,"nb_ecoutes":2},"27":{},)"
              R"("68":{},"69":{},"70":{},"71":{},"73":{},"74":{},"76":{"scene":"Lobby"},"77":{"code_adv":"9"},)"
              R"("79":{"id_film":"5"},"80":{"id_musique":"8","type":"Video"},"81":{"token":"t"}})");
    // Thirteen codes for fourteen requests, in the order of the package: 81 raises no event of its
    // own. A number as a text is read, "3" as 3, and a missing or null error gives 0. So do the
    // errors of 23 and 77 here, which hold no number.
    EXPECT_THAT(codes, ElementsAre(1, 0, 3, 0, 5, 0, 7, 0, 0, 0, 0, 0, 9));
}

TEST_F(TypedRequests, NeverReportAnUnreadableAnswerAsASuccess) {
    // Neither the unreadable error nor the list of the wrong type raises an event, not even with a
    // code. The player sees a popup instead.
    EXPECT_THAT(ask(make<ServerRequestShareStats>(), R"({"err73":"x"})"), IsEmpty());
    EXPECT_THAT(ask(make<ServerRequestFavoriteTracks>(), R"({"rep27":5})"), IsEmpty());
    EXPECT_TRUE(PopupManager::isOpen);
}

TEST_F(TypedRequests, RebuildTheTrackListsWhateverTheError) {
    // The list is taken although error 4 comes with it, and the error is still reported. The text
    // among the tracks and the second 8 are skipped, which leaves 8 and 6 in the server's order.
    const Json liked{{"err27", 4}, {"rep27", {{"tab_jaime", {track("8"), "junk", track("6"), track("8")}}}}};
    EXPECT_THAT(ask(make<ServerRequestFavoriteTracks>(), Reply::json(liked)), ElementsAre(4));
    EXPECT_THAT(MovieMusicManager::favoriteMusicIds, ElementsAre("8", "6"));

    // The tracks may come as an object with names as well as an array.
    ask(make<ServerRequestLastTracks>(), Reply::json({{"rep68", {{"tab_musiques", {{"a", track("7")}}}}}}));
    ASSERT_THAT(MovieMusicManager::lastMusicIds, ElementsAre("7"));
    // Being in the list of favourites makes track 8 a liked one, although its own field says 0.
    // Track 7 came through the list of last tracks and stays as its field says.
    EXPECT_TRUE(MovieMusicManager::musics.value("8")->like);
    EXPECT_FALSE(MovieMusicManager::musics.value("7")->like);

    // An empty list is an answer like any other and clears the favourites.
    ask(make<ServerRequestFavoriteTracks>(), R"({"rep27":{"tab_jaime":[]}})");
    EXPECT_THAT(MovieMusicManager::favoriteMusicIds, IsEmpty());
}

TEST_F(TypedRequests, LikeSynchronisesTheCatalogueTrackElseTheSheet) {
    const auto sheet = std::make_shared<FicheFilm>("5", "8", Sprite::icon("movie"));
    // With neither a track in the catalogue nor a sheet to mark, the request still ends with code
    // 0.
    EXPECT_THAT(ask(make<ServerRequestMusicLike>("8", true), R"({"rep12":{"synchro":"ok"}})"), ElementsAre(0));
    ask(make<ServerRequestMusicLike>("8", true, sheet), R"({"rep12":{"synchro":"ok"}})");
    EXPECT_EQ(sheet->serviceSync, ServiceSyncType::Done);

    // Once the catalogue has track 8, the result goes to the track and no longer to the sheet: ko
    // makes the track an Error while the sheet keeps the Done of the call before.
    const auto music = MovieMusicManager::musics["8"] = std::make_shared<Music>("8", "5", "Theme");
    ask(make<ServerRequestMusicLike>("8", true, sheet), R"({"rep12":{"synchro":"ko"}})");
    EXPECT_EQ(music->serviceSync, ServiceSyncType::Error);
    EXPECT_EQ(sheet->serviceSync, ServiceSyncType::Done);
}

TEST_F(TypedRequests, FollowTheStreamingLink) {
    const auto state = make<ServerRequestDeezerConnected>();
    const auto unlink = make<ServerRequestDeezerDesynchronise>();
    // The steps share one link state, so each flag is what holds after the steps so far. A
    // connexion of 2 links, as a text or a number, and 1 unlinks. An answer without the field
    // changes nothing, and an unlink that comes back with an error leaves the link in place.
    const std::tuple<std::shared_ptr<IServerRequest>, const char*, bool> steps[] = {
        {state, R"({"rep70":{"connexion":"2"}})", true},
        {state, R"({"rep70":[]})", true},
        {unlink, R"({"err71":3})", true},
        {unlink, "{}", false},
        {state, R"({"rep70":{"connexion":2}})", true},
        {state, R"({"rep70":{"connexion":1}})", false}};
    for (const auto& [request, answer, linked] : steps) {
        // One event for each answer, also for the error and for the answer without the field.
        EXPECT_EQ(ask(request, answer).size(), 1) << answer;
        EXPECT_EQ(MovieMusicManager::deezerAuthenticated(), linked) << answer;
    }
}

TEST_F(TypedRequests, FillThePlaylistsAndKeepTheLastOneOverAnEmptyCode) {
    // A playlist whose etat is ferme is taken into the store as well.
    ask(make<ServerRequestPlaylists>(), R"({"rep69":{"tab_codes_pl":[{"code":"3","lib":"Old","etat":"ferme"}]}})");
    EXPECT_TRUE(PlaylistManager::instance()->Exists("3"));
    ask(make<ServerRequestLastPlaylist>("9"), R"({"rep77":{"id_playlist":"3"}})");
    // The empty id must not replace the 3 that the answer before it stored.
    ask(make<ServerRequestLastPlaylist>("9"), R"({"rep77":{"id_playlist":""}})");
    EXPECT_EQ(PlaylistManager::instance()->lastPlaylistCode, "3");
}

TEST_F(TypedRequests, TheChartAnswersToTheEditorialStoreOnly) {
    int changes = 0;
    EditoHandler::OnDataChanged.add(recording, [&] { ++changes; });
    // The request's own event stays silent. The store raises OnDataChanged instead, once, even
    // though the answer carries error 3.
    EXPECT_THAT(ask(make<ServerRequestEditoTopLike>("t"), R"({"err81":3,"rep81":{}})"), IsEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_F(TypedRequests, TheMovieRequestCompletesItsRecordsWhateverTheError) {
    const auto music = MovieMusicManager::musics["8"] = std::make_shared<Music>("8", "5", "Theme");
    const auto movie = MovieMusicManager::movies["5"] = std::make_shared<Movie>("5", "Dunes", MovieLinks());
    const auto& codes = record(Connexions::OnMovieReceived);
    // The same answer serves both requests. The second names a track and a film that the catalogue
    // does not have, and must still raise its event with code 5.
    peer.expect("13", R"({"err13":"5","rep13":{"annee":"1984"}})", 2);
    cnx().RequestMovie("8", "5");
    cnx().RequestMovie("unknown", "unknown");
    exchange();
    EXPECT_THAT(codes, ElementsAre(5, 5));
    // The year is read from the answer and the track is marked complete in spite of the error.
    EXPECT_EQ(movie->year, "1984");
    EXPECT_TRUE(music->complete);
}

} // namespace
