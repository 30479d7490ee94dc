/*
 * Checks how a language and a country become a culture, how that culture formats dates and reads
 * numbers, and how the local player's country feeds into it. Culture keeps its result in static
 * members, which the tests read right after each change. Tests that need players or countries call
 * boot() first.
 */
#include "core/app/game_manager.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/culture.h"
#include "core/storage/data_storage.h"
#include "model/players/players_manager.h"
#include "support/game_test.h"

using CultureTest = GameTest;

TEST_F(CultureTest, GivesAFullYearAndADayAndMonthInEveryCulture) {
    // A pair without a culture of its own falls back: "es" with "BE" gives es-ES, "de" without a
    // country gives de-DE, and "sh" ends at en-US.
    const struct {
        const char *language, *country, *name, *date, *shortDate;
    } cases[] = {
        {"fr", "be", "fr-BE", "5/03/2024", "5/03"},   {"es", "BE", "es-ES", "5/3/2024", "5/3"},
        {"de", "", "de-DE", "05.03.2024", "05.03"},   {"sv", "SE", "sv-SE", "2024-03-05", "03-05"},
        {"ja", "JP", "ja-JP", "2024/03/05", "03/05"}, {"sh", "RS", "en-US", "3/5/2024", "3/5"},
    };
    // A one-digit day and month show who pads: fr-BE only the month, de-DE both, es-ES neither.
    const QDateTime day({2024, 3, 5}, {14, 30});
    for (const auto& expected : cases) {
        Culture::changeCulture(expected.language, expected.country);
        EXPECT_EQ(Culture::localization, expected.name);
        EXPECT_EQ(Culture::format(day, Culture::dateFormat), expected.date);
        EXPECT_EQ(Culture::format(day, Culture::shortDateFormat), expected.shortDate);
    }
}

TEST_F(CultureTest, APointIsNeverAThousandsSeparator) {
    EXPECT_EQ(Culture::parseReal("1,200"), std::nullopt);
    Culture::changeCulture("de", "DE");
    // In German both marks are read as the decimal one, so neither text may become 1200.
    EXPECT_EQ(Culture::parseReal("1.200"), 1.2F);
    EXPECT_EQ(Culture::parseReal("1,200"), 1.2F);
}

TEST_F(CultureTest, FollowsTheCountryOfTheLocalPlayerOnly) {
    qputenv("LANG", "fr_FR.UTF-8");
    boot();
    Culture::Init();
    // Another player's country and a new pseudo must both leave the culture at en-US.
    PlayersManager::Create()->setPays("CA");
    GameManager::playersManager->moi->setPseudo("Jo");
    EXPECT_EQ(Culture::localization, "en-US");
    GameManager::playersManager->moi->setPays("BE");
    EXPECT_EQ(Culture::localization, "fr-BE");
    EXPECT_EQ(Culture::shortTimeFormat, "HH:mm");
}

TEST_F(CultureTest, ACountryIsKnownByItsFlag) {
    DataStorage::SetString("Country", "IT");
    boot();
    CountryManager& countries = *CountryManager::instance();
    // Codes are matched by case: "be" is refused and the stored "IT" stays.
    countries.SetCountry("be", true);
    EXPECT_EQ(countries.GetCountryCode(), "IT");
    EXPECT_EQ(countries.GetFlagSprite("../art/coin"), countries.defaultFlag);

    countries.SetCountry("BE", true);
    EXPECT_EQ(DataStorage::GetString("Country"), "BE");
    EXPECT_EQ(GameManager::playersManager->moi->PaysTitres, "BE");
    EXPECT_EQ(countries.GetFlagSprite("BE").id(), "flags/be");
}
