/*
 * Loads the editorial file and the chart from prepared answers and checks the lists that
 * EditoHandler then offers. The handler's state is static: once loaded it holds until reset(), and
 * a load that finds no readable file turns the module off in Settings. The count of OnDataChanged
 * calls shows whether a load really took place.
 */
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "model/editorial/edito_handler.h"
#include "support/model_test.h"

namespace {

class EditoHandlerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Settings::Edito::enableModule = true;
        LanguageManager::instance->SetLanguage("FR");
        EditoHandler::OnDataChanged.add(recording, [this] { ++changes; });
    }

    static QString file(const QString& language) {
        return QUrl(Settings::RepertoireJSONEdito() + "edito_" + language + ".json").path();
    }

    void load() {
        EditoHandler::Init();
        driver->wait(1);
    }

    int changes = 0;
};

TEST_F(EditoHandlerTest, LoadsTheFileThenTheChartUpToItsBound) {
    Settings::Edito::maxTracksTopLike = 2;
    // Entries keep the order of the file, z before a, and one that is no object is dropped. The
    // chart stops at the second of its three tracks.
    peer.expect(file("fr"), R"({"events": {"z": {"title": "First"}, "skipped": 4, "a": {"title": "Second"}},
                                "OSTs": [{"title": "Score", "link_url": "http://example.org"}]})");
    peer.expect("81", R"({"rep81": {"toplike": [
        {"track": "One", "storeLinks": [{"id_fournisseur": "4", "type": "1"}, {}]}, {"track": "Two"}, {"track": "Three"}]}})");
    load();

    EXPECT_EQ(changes, 1);
    ASSERT_EQ(EditoHandler::events().size(), 2);
    EXPECT_EQ(EditoHandler::events()[0].title, "First");
    EXPECT_EQ(EditoHandler::osts().value(0).link_url, "http://example.org");
    ASSERT_EQ(EditoHandler::topLikes().size(), 2);
    EXPECT_EQ(EditoHandler::topLikes()[0].links, (QList<Lien>{{{}, "4", "1"}, {}}));
    // A track without storeLinks has no list at all, which differs from a list holding an empty
    // link.
    EXPECT_FALSE(EditoHandler::topLikes()[1].links);
}

TEST_F(EditoHandlerTest, FallsBackToEnglishAndHoldsItUntilReset) {
    peer.expect(file("fr"), Reply::failure(404));
    peer.expect(file("en"), R"({"events": [{"title": "News"}]})");
    peer.expect("81", R"({"err81": 3})");
    load();
    // The first load is still held, so this one changes nothing, although the chart had answered
    // with an error.
    load();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(EditoHandler::events().size(), 1);

    EditoHandler::reset();
    EXPECT_TRUE(EditoHandler::IsReset() && EditoHandler::events().isEmpty());
    peer.expect(file("fr"));
    peer.expect("81", "{}");
    load();
    EXPECT_EQ(changes, 2) << "an answer without a payload is an empty chart";
    EXPECT_TRUE(Settings::Edito::enableModule && !EditoHandler::IsReset());
}

TEST_F(EditoHandlerTest, WithoutAReadableFileTheModuleSwitchesOff) {
    peer.expect(file("fr"), "<html>");
    peer.expect(file("en"), "[]");
    load();
    // Listeners are told even when both files are unusable.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Settings::Edito::enableModule);
}

} // namespace
