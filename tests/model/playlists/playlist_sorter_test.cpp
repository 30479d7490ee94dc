/*
 * Checks the order in which playlists are offered. Each test fills the list with add() and
 * compares the titles that sorted() joins with spaces. Shuffling is off unless a test turns it on,
 * so the expected orders are exact.
 */
#include "core/config/settings.h"
#include "model/playlists/playlist_manager.h"
#include "model/playlists/playlist_sorter.h"
#include "support/model_test.h"

using enum StatusType;

namespace {

class PlaylistSorterTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Settings::Playlists::randomize = false;
    }

    // The title serves as code as well, which lets a test name a playlist by its title in
    // lastPlaylistCode.
    void add(const QString& title, StatusType status = Default, const QString& family = {}, int rank = 0) {
        list << std::make_shared<Playlist>(title, title, family, rank, CategoryType::Movie, status);
    }

    QString sorted() const {
        QStringList titles;
        for (const PlaylistPtr& playlist : PlaylistSorter::SortPlaylists(list))
            titles << playlist->title;
        return titles.join(' ');
    }

    QList<PlaylistPtr> list;
};

TEST_F(PlaylistSorterTest, OrdersByStatusAndKeepsFamiliesTogether) {
    EXPECT_EQ(sorted(), "");
    add("closed", Closed);
    add("coming", Coming);
    add("saga5", Default, "saga", 5);
    add("top3", Showcase, "tops", 3);
    add("alone", Default, {}, 1);
    add("top1", Showcase, "tops", 1);
    add("top2", Showcase, {}, 2);
    add("saga2", Default, "saga", 2);
    // Showcase playlists go by rank across families: 1, 2, 3. Among the default ones rank counts
    // within a family, so alone with rank 1 still follows saga2 and saga5.
    EXPECT_EQ(sorted(), "top1 top2 top3 saga2 saga5 alone coming closed");

    PlaylistManager::instance()->lastPlaylistCode = "top3";
    EXPECT_EQ(sorted(), "top3 top1 top2 saga2 saga5 alone coming closed");
}

TEST_F(PlaylistSorterTest, PushesTwoPlaylistsToNewPlayersWhileThereIsRoom) {
    add("plain");
    add("beginner");
    list.last()->code = "706d4ff3c066da1";
    add("recent", Coming);
    list.last()->code = "fe3376a65b75594";
    add("top", Showcase);

    // With 19 logins both are pushed behind top, at 20 beginner falls back, at 30 recent too. With
    // room for 2, top takes one place and recent the other; with room for 1 neither fits.
    const struct {
        int logins;
        int room;
        const char* order;
    } cases[]{{19, 3, "top recent beginner plain"},
              {20, 3, "top recent plain beginner"},
              {30, 3, "top plain beginner recent"},
              {0, 2, "top recent plain beginner"},
              {0, 1, "top plain beginner recent"}};
    for (const auto& [logins, room, order] : cases) {
        PlayersManager::loginCount = logins;
        Settings::ServerParameters::playlistsTopSpace = room;
        EXPECT_EQ(sorted(), order) << logins << " logins, room for " << room;
    }
}

TEST_F(PlaylistSorterTest, ShufflesWholeFamilies) {
    Settings::Playlists::randomize = true;
    add("b", Default, "saga", 2);
    add("alone");
    add("a", Default, "saga", 1);
    QSet<QString> orders;
    // If both orders are equally likely, 64 draws miss one of them with a chance of 1 in 2 to the
    // 63.
    for (int i = 0; i < 64; ++i)
        orders << sorted();
    EXPECT_THAT(orders, testing::UnorderedElementsAre("a b alone", "alone a b"));
}

} // namespace
