/*
 * Checks which poster a film sheet shows and when it is downloaded, and how streaming links mark
 * the sheet. A poster handed to the constructor spares the download, but one supplied by the
 * static posterKeptAcrossSignIn hook takes precedence over it.
 */
#include "core/app/resources_manager.h"
#include "model/match/fiche_film.h"
#include "support/model_test.h"

namespace {

using FicheFilmTest = ModelTest;

TEST_F(FicheFilmTest, OnlyASheetWithoutAPosterDownloadsOne) {
    const Sprite known = Sprite::icon("movie");
    const auto withPoster = std::make_shared<FicheFilm>("1", "10", known);
    const auto without = std::make_shared<FicheFilm>("2", "20");
    const auto& changed = record(players().OnAfficheFicheFilmChanged);
    peer.expect("/poster.png", picture(12));

    // An address of "-1" stands for no poster: the sheet shows the empty one, raises no change,
    // and can still download a real one later.
    without->SetStreamingRelatedData({{"url_affiche", "-1"}});
    EXPECT_EQ(without->Affiche, ResourcesManager::instance()->AfficheFilmVide);
    for (const FicheFilmPtr& sheet : {withPoster, without})
        sheet->SetStreamingRelatedData({{"url_affiche", peer.url() + "/poster.png"}});
    exchange();

    EXPECT_EQ(withPoster->Affiche, known);
    EXPECT_EQ(without->Affiche.size(), QSize(12, 12));
    EXPECT_THAT(changed, testing::ElementsAre(without));
}

TEST_F(FicheFilmTest, ThePosterKeptAcrossTheSignInComesFirst) {
    FicheFilm::posterKeptAcrossSignIn = [] { return Sprite::icon("tv"); };
    EXPECT_EQ(FicheFilm("1", "10", Sprite::icon("movie")).Affiche, Sprite::icon("tv"));
}

TEST_F(FicheFilmTest, OneStreamingLinkMarksTheSheet) {
    FicheFilm sheet("1", "10");
    sheet.addLien({}, "1", "1");
    EXPECT_FALSE(sheet.onDeezer);
    sheet.addLien({}, "04", "1");
    // A further link must not clear the mark.
    sheet.addLien({}, "2", "1");
    EXPECT_TRUE(sheet.onDeezer);
}

} // namespace
