/*
 * Checks that the title has no influence on a drawn poster, with a main of its own because drawing
 * text needs a Qt application and the poster fonts in place before the tests run.
 */
#include "server/renderer/pictures.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace server;

// One poster file serves players of every language, so it carries no title, which differs between them.
TEST(Pictures, APosterIsTheSameWhateverTheTitle) {
    const Catalogue catalogue(LEITMOTIF_CATALOGUE);
    const Work& work = catalogue.works().at(0);
    Work renamed = work;
    renamed.title = {"Another Title Altogether", "Un tout autre titre"};
    const renderer::Scheme scheme = renderer::schemeAt(0);
    const QImage poster = renderer::drawPoster(work, scheme);
    // Two null images would compare equal, so a failed drawing must be ruled out first.
    EXPECT_FALSE(poster.isNull());
    EXPECT_EQ(poster, renderer::drawPoster(renamed, scheme));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt chooses its platform when the application is constructed, so this comes before it and no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    for (const char* font : {LEITMOTIF_POSTER_TITLE_FONT, LEITMOTIF_POSTER_TEXT_FONT})
        if (QFontDatabase::addApplicationFont(font) < 0)
            return 1;
    return RUN_ALL_TESTS();
}
