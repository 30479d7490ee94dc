/*
 * Feeds server records to the music builder, the films and the tracks, and checks what they keep,
 * refuse or request. Tracks and films are registered by id in MovieMusicManager, so a second
 * record with the same ids updates the first objects. The loading tests prepare the peer's answers
 * first, then let exchange() carry the requests and replies.
 */
#include "core/config/settings.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music_builder.h"
#include "model/catalogue/music_statistics_handler.h"
#include "platform/data/resources.h"
#include "support/model_test.h"

using testing::ElementsAre;

namespace {

class CatalogueTest : public ModelTest {
protected:
    // Track 10 of film 1, with some keys added or replaced.
    static MusicPtr build(const char* changes = "{}", bool forceLike = false) {
        Json record{{"id_musique", "10"}, {"lib_musique", "Theme"}, {"id_film", "1"}, {"lib_film", "Film"}};
        // A merge patch adds or replaces keys, and a null removes one: {"lib_film": null} gives a
        // record without a film title.
        record.merge_patch(Json::parse(changes));
        return MusicBuilder::CreateFromJSON(record, forceLike);
    }

    static QString onFileServer(const QString& file) { return QUrl(Settings::fileServerUrl() + file).path(); }
};

TEST_F(CatalogueTest, AnIncompleteRecordLeavesNoTrace) {
    EXPECT_EQ(build(R"({"lib_film": null})"), nullptr);
    EXPECT_EQ(MusicBuilder::CreateFromJSON("text"), nullptr);
    EXPECT_TRUE(MovieMusicManager::movies.isEmpty() && MovieMusicManager::musics.isEmpty());
}

TEST_F(CatalogueTest, AKnownTrackAndFilmAreUpdatedInPart) {
    const MusicPtr music = build(R"({"synchro": "ok", "url_affiche": "a", "tab_liens": [
        {"id_fournisseur": "4", "type": "2"}, {"fournisseur": "1", "type": "1"}, {"id_fournisseur": "4", "type": "2"}]})",
                                 true);
    EXPECT_TRUE(music->like && music->onDeezer);
    EXPECT_EQ(music->serviceSync, ServiceSyncType::Done);

    // The same id returns the same object. The track keeps its title while the film takes its new
    // one; the poster address, absent here, is emptied, but the film's links stay.
    EXPECT_EQ(build(R"({"lib_musique": "Other", "lib_film": "Retitled", "synchro": "?", "jaime": "0"})"), music);
    EXPECT_EQ(music->title, "Theme");
    EXPECT_EQ(music->posterUrl, "");
    EXPECT_FALSE(music->like || music->onDeezer);
    EXPECT_EQ(music->serviceSync, ServiceSyncType::None);
    EXPECT_EQ(MovieMusicManager::movies["1"]->title, "Retitled");
    // A link's key is its provider followed by its type: 4 and 2 give 42, 1 and 1 give 11. The
    // repeated link adds no second entry, and both spellings of the provider key are read.
    EXPECT_THAT(MovieMusicManager::movies["1"]->links.keys(), ElementsAre(11, 42));
}

TEST(MovieLink, RefusesWhatIsNotAllowedOrNotKnown) {
    Settings::allowedProviderIds = {"0", "1", "5"};
    EXPECT_TRUE(MovieLink::CreateFromJSON(Lien{{}, "1", "2"}));
    // Provider 2 is not allowed, and "01" is not the same text as "1". Providers 0 and 5 are
    // allowed above but still refused, as are types other than 1 and 2 here.
    for (const auto& [provider, type] :
         {std::pair{"2", "1"}, {"01", "1"}, {"0", "1"}, {"5", "1"}, {"1", "0"}, {"1", "3"}, {"1", ""}})
        EXPECT_FALSE(MovieLink::CreateFromJSON(Lien{{}, provider, type})) << provider << ' ' << type;
}

TEST(CatalogueDetails, ReadsPeopleAndNumbersForgivingly) {
    // Names are split at commas and trimmed, keeping inner spaces; empty or null gives no names,
    // and a duration that is no number gives 0.
    const Json detail = Json::parse(R"({"annee": "1977", "acteurs": " A B , C", "realisateur": "", "interpretes": null,
                                        "duree_musique": "long", "fournisseur_musique": 3})");
    Movie movie("1", "Film", {});
    movie.AddDetailFromJSON(detail);
    EXPECT_THAT(movie.actors, ElementsAre("A B", "C"));
    EXPECT_TRUE(movie.complete && movie.directors.isEmpty() && movie.singers.isEmpty());

    Music music("10", "1", "Theme");
    music.AddDetailFromJSON(detail);
    music.AddDetailFromJSON({{"fournisseur_musique", "9"}});
    EXPECT_EQ(music.audioDuration, 0);
    EXPECT_EQ(music.audioProvider, ProviderType::Apple);
}

TEST_F(CatalogueTest, AClipIsKeptOnlyWhenSomeoneWaitsForIt) {
    const MusicPtr music = build();
    // Two downloads serve four calls: the first two calls share one, whose clip is dropped, the
    // third needs another, and the fourth finds the clip kept.
    peer.expect(onFileServer("musiques/mp3_80/10.mp3"), Resources::bytes("sounds/click").value(), 2);
    music->LoadAudio();
    music->LoadAudio();
    exchange();
    EXPECT_FALSE(music->audio);

    const auto& loaded = record(Music::OnAudioLoaded);
    music->LoadAudio();
    exchange();
    music->LoadAudio();
    EXPECT_TRUE(music->audio);
    EXPECT_THAT(loaded, ElementsAre(music, music));
}

TEST_F(CatalogueTest, APosterComesFromItsAddressElseFromTheFileServer) {
    const auto& errors = record(Music::OnPosterError);
    const MusicPtr music = build();
    music->LoadPoster();
    EXPECT_THAT(errors, ElementsAre(music));

    peer.expect(onFileServer("affiches/192/1_OR.jpg"), picture(6));
    // Without an address the loading failed at once; "-1" instead sends it to the file server,
    // under the film's id.
    music->posterUrl = "-1";
    music->LoadPoster();
    music->LoadPoster();
    exchange();
    EXPECT_EQ(music->poster.size(), QSize(6, 6));
}

TEST_F(CatalogueTest, StatisticsCountWholeSecondsAndKeepTheLongestPlay) {
    MusicStatisticsHandler::Init("10");
    // Half a second contains no whole second, so this play is missing from the count of 2 sent
    // below.
    MusicStatisticsHandler::Update(0.5F);
    MusicStatisticsHandler::Send();

    peer.expect("23");
    // The plays of 4.5 s and 1 s count as two, but the duration sent is the longest, cut to 4, not
    // their sum.
    MusicStatisticsHandler::Update(4.5F);
    MusicStatisticsHandler::Update(1);
    MusicStatisticsHandler::Send();
    exchange();
    EXPECT_EQ(writeJson(sent("23", "23")), R"({"id_musique":"10","duree":4,"nb_ecoutes":2})");
}

} // namespace
