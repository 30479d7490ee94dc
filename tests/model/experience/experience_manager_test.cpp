/*
 * Checks how experience points become a row of five stars, which pictures they use and how
 * SymbolRow draws them. A level spans 200 points, 40 for each star, and the levels run through the
 * colours of one category before the next category starts. Init() reads the configuration, so it
 * must run again after configFile changes.
 */
#include "core/config/settings.h"
#include "model/experience/experience_manager.h"
#include "platform/ui/image.h"
#include "support/model_test.h"

namespace {

class ExperienceTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        experience().Init();
    }

    static ExperienceManager& experience() { return *ExperienceManager::instance(); }

    // Each star as the name of its picture, with the percentage still to earn when it is partial; "-" when empty.
    static QString rowOf(int xp) {
        QStringList stars;
        for (const ExperienceSymbol& symbol : experience().GetSymbols(xp)) {
            const QString name = symbol.sprite.id().section('/', -1);
            stars << (symbol.unearned == 1   ? "-"
                      : symbol.unearned == 0 ? name
                                             : name + ':' + QString::number(symbol.unearned * 100));
        }
        return stars.join(' ');
    }
};

TEST_F(ExperienceTest, EveryLevelOfTheConfigurationHasItsPictures) {
    const int levels = experience().categoryCount() * experience().colorCount();
    ASSERT_GT(levels, 1);
    EXPECT_EQ(experience().sprites().size(), levels);
    for (int level = 0; level < levels; ++level) {
        // One point past a multiple of 200 is the first of a level, so the first star is partial
        // and must have both its pictures.
        const ExperienceSymbol partial = experience().GetSymbols(level * 200 + 1).first();
        EXPECT_TRUE(partial.sprite && partial.emptySprite && experience().GetTexture(level * 200)) << level;
    }
}

TEST_F(ExperienceTest, AValueBelongsToTheLevelThatItCompletes) {
    // 50 points fill one star and 10/40 of the next, which leaves 75 % to earn. 200 still
    // completes level 1, and 201 opens level 2. 1440 is 40 points past seven full levels: one star
    // of the eighth, the second colour of the second category. Values beyond either end stay at an
    // empty first row or a full last one.
    const std::pair<int, const char*> cases[]{
        {INT_MIN, "- - - - -"},
        {0, "- - - - -"},
        {50, "star_1 progress_1:75 - - -"},
        {199, "star_1 star_1 star_1 star_1 progress_1:2.5"},
        {200, "star_1 star_1 star_1 star_1 star_1"},
        {201, "progress_2:97.5 - - - -"},
        {1440, "medal_2 - - - -"},
        {INT_MAX, "sun_6 sun_6 sun_6 sun_6 sun_6"},
    };
    for (const auto& [xp, row] : cases)
        EXPECT_EQ(rowOf(xp), row) << xp;
}

TEST_F(ExperienceTest, TheParticleIsThatOfTheNextPoint) {
    // At 199 the next point is 200, still in the first level; at 200 it is 201, in the second.
    EXPECT_EQ(experience().GetTexture(-5), experience().GetTexture(199));
    EXPECT_NE(experience().GetTexture(199), experience().GetTexture(200));
    EXPECT_EQ(experience().GetTexture(200), experience().GetTexture(201));
}

TEST_F(ExperienceTest, SurvivesZeroDivisorsAndAMissingConfiguration) {
    Settings::Star::pieces = 0;
    // A divisor of zero acts as one here: each star then costs a single point, and 2 points fill
    // two.
    EXPECT_EQ(rowOf(2), "star_1 star_1 - - -");
    Settings::Star::nbStars = 0;
    EXPECT_TRUE(experience().GetTexture(2));

    experience().configFile = "Configuration/Missing";
    experience().Init();
    EXPECT_FALSE(experience().GetTexture(2));
}

TEST_F(ExperienceTest, ARowDrawsTheEarnedPartOfEachStar) {
    QQmlComponent prefab(Stage::engine());
    prefab.setData("import Leitmotif\nSymbolRow {}", QUrl("qrc:/test.qml"));
    auto* row = qobject_cast<SymbolRow*>(instantiate(&prefab, Stage::keptLayer()));
    const auto fills = [row] {
        QList<double> amounts;
        // The earned part is the second child of each star; a star without a picture there counts
        // as 0.
        for (const QQuickItem* star : row->childItems().first()->childItems())
            if (const auto* earned = qobject_cast<Image*>(star->childItems().value(1)))
                amounts << (earned->sprite() ? earned->fillAmount() : 0);
        return amounts;
    };

    experience().SetSymbols(50, row);
    EXPECT_THAT(fills(), testing::ElementsAre(1, 0.25, 0, 0, 0));
    // 100 points make two stars and 20/40 of a third. The last argument reverses the row, so the
    // full stars come at its end.
    experience().SetSymbols(100, row, false, true);
    EXPECT_THAT(fills(), testing::ElementsAre(0, 0, 0.5, 1, 1));
}

} // namespace
