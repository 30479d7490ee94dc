/*
 * Follows a translation table from text to screen: CSVReader splits it into cells, LanguageManager
 * loads it and picks a language, translate() looks up keys and Translator elements write the
 * result into labels. The fixture's start() sets LANG before it boots, so that the manager finds
 * the wanted device language when it first chooses. The reader tests run without that fixture.
 */
#include "core/l10n/csv_reader.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "platform/data/resources.h"
#include "platform/scene/objects.h"
#include "support/game_test.h"

#include <QRegularExpression>

namespace {

// Two header rows, names and then codes, come before the rows of key, English and French. The
// table mixes line endings and letter case, has empty header cells and a blank line, and its last
// row lacks the French cell.
const QString table = ",english,FRENCH,,\r\n,EN,FR\r\n"
                      "hello,\"Hi, \"\"{project}\"\"\\nBye\",Été\r\n"
                      "\n"
                      "half,Half";

class LanguageTest : public GameTest {
protected:
    LanguageManager& start(const char* deviceLanguage) {
        qputenv("LANG", deviceLanguage);
        boot();
        return *LanguageManager::instance;
    }
};

TEST(CSVReader, SplitsCells) {
    // A comma at the end adds no cell, but a carriage return there adds an empty one. A closing
    // quote ends its cell even without a comma, so the c after it becomes a cell of its own.
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"a,,b,", {"a", "", "b"}},
        {",a\r", {"", "a", ""}},
        {R"("a,""b"c,d"e)", {R"(a,"b)", "c", R"(d"e)"}},
        {R"("",x)", {"\"", "x"}},
    };
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(CSVReader::SplitCsvGrid(line), QList<QStringList>{cells}) << line.toStdString();

    // Rows are cut at the line feed even inside quotes, so each half keeps its lone quote as plain
    // text.
    EXPECT_EQ(CSVReader::SplitCsvGrid("k,\"a\nb\",c\r\n,\"\"\"\""),
              QList<QStringList>({{"k", "\"a"}, {"b\"", "c", ""}, {"", "\""}}));
    // No quote closes the cell after b, so the reading backs up: of the four quotes after a, the
    // first two are one escaped quote, the third closes the cell and the fourth starts the next
    // one.
    EXPECT_EQ(CSVReader::SplitCsvGrid("\"a\"\"\"\"b\n\"a\"\"\"\n\"\"\"a\",\r\r"),
              QList<QStringList>({{"a\"", "\"b"}, {"a\""}, {"\"a", "", ""}}));
}

namespace {

// The reader the table had before: one regular expression for a cell.
QStringList cellsByPattern(const QString& line) {
    // The branch reset lets all three alternatives capture into group 1: an empty cell, a quoted
    // one without its outer quotes, or a plain run. Doubled quotes stay doubled here.
    static const QRegularExpression cell(R"re((?|((?=[,\r\n]))|"((?:[^"]++|"")+)"|([^,\r\n]+)),?)re");
    QStringList cells;
    for (const auto& match : cell.globalMatch(line))
        cells << match.captured(1);
    return cells;
}

} // namespace

TEST(CSVReader, ReadsEveryShortLineAndThePackagedTableAsThePatternDid) {
    const QString alphabet = "a,\"\r\n";
    QStringList lines{""};
    // Each pass extends the lines of the previous length, which lie between from and to. Five
    // characters and lengths up to seven give 97656 lines, counting the empty one.
    for (qsizetype from = 0, length = 1; length <= 7; ++length) {
        const qsizetype to = lines.size();
        // Goes by index because appending can move the list's storage.
        for (qsizetype shorter = from; shorter < to; ++shorter)
            for (const QChar c : alphabet)
                lines << lines[shorter] + c;
        from = to;
    }
    for (const QString& text : Resources::text("translations").value().split('\n'))
        lines << text;
    for (const QString& line : lines)
        ASSERT_EQ(CSVReader::SplitCsvLine(line), cellsByPattern(line)) << QString(line).toStdString();
}

TEST(LanguageHelper, GivesTheCodeOfADeviceLanguage) {
    // Hebrew goes by its older code "iw", and Chinese and Swahili fall back to English.
    for (const auto& [locale, code] : {std::pair{"hu_HU", "hu"}, {"he_IL", "iw"}, {"zh_CN", "en"}, {"sw_KE", "en"}})
        EXPECT_STREQ(LanguageHelper::of(QLocale(locale)).code, code);
}

TEST_F(LanguageTest, StartsInTheDeviceLanguageAndRemembersAChoice) {
    auto& languages = start("fr_CA.UTF-8");
    EXPECT_EQ(languages.GetLanguageCode(), "FR");
    EXPECT_EQ(languages.codes, QStringList({"EN", "FR"}));
    EXPECT_EQ(languages.GetFlagSprite().id(), "flags/fr");
    // The flag lookup minds case, so "fr" gets the default flag although FR is loaded.
    EXPECT_EQ(languages.GetFlagSprite("fr"), languages.defaultFlag);

    // An unknown code selects and stores EN, and that stored choice then outranks the French
    // device when a table is loaded.
    languages.SetLanguage("XX");
    EXPECT_EQ(DataStorage::GetString("Language"), "EN");
    languages.Init(table);
    EXPECT_EQ(languages.GetLanguageCode(), "EN");
}

TEST_F(LanguageTest, ADownloadedTableReplacesTheBuiltInOne) {
    auto& languages = start("de_DE");
    languages.Init(table);
    bool done = false;
    // An empty text keeps the table loaded before, yet the callback must still run.
    languages.Init("", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(translate("hello"), "Hi, \"Leitmotif\"\nBye");
    // The built-in table knows "Oui", so an empty result shows that the tables are not merged. A
    // missing French cell is likewise empty and does not borrow the English text.
    EXPECT_EQ(translate("Oui"), "");
    languages.SetLanguage("FR");
    EXPECT_EQ(translate("half"), "");
}

TEST_F(LanguageTest, AFaultyTableBringsTheBuiltInOneBack) {
    auto& languages = start("en_GB");
    // The faults are, in order: a repeated key, an unknown language, English listed twice, English
    // missing, no rows after the header, and no table at all.
    for (const char* faulty : {",English\n,EN\na,1\na,2", ",English,Klingon\n,EN,KL", ",English,English\n,EN,US",
                               ",French\n,FR", ",English\r\n,EN\r\n\r\n\r\n", "<html>"}) {
        // Loading a good table first shows that the fallback is the built-in table and not the
        // last good one.
        languages.Init(table);
        languages.Init(faulty);
        EXPECT_EQ(translate("Oui"), "Yes") << faulty;
    }
}

TEST_F(LanguageTest, ATranslatorFollowsItsKeyAndTheLanguageWhileActive) {
    auto& languages = start("fr_FR");
    languages.Init(table);
    QQmlComponent prefab(Stage::engine());
    prefab.setData(R"(import Leitmotif
        Label { id: label; property string word; text: "as is"
                Translator { key: label.word; uppercase: true; accents: false } })",
                   QUrl("qrc:/test.qml"));
    QQuickItem* label = instantiate(&prefab, Stage::keptLayer());
    const auto text = [&] { return label->property("text").toString(); };
    // The key is still empty, so the label keeps its own text.
    EXPECT_EQ(text(), "as is");

    label->setProperty("word", "hello");
    EXPECT_EQ(text(), "ETE");
    languages.SetLanguage("EN");
    EXPECT_TRUE(text().startsWith("HI"));
    // The language changes while the label is hidden, so showing it again has to bring the text up
    // to date.
    label->setVisible(false);
    languages.SetLanguage("FR");
    label->setVisible(true);
    EXPECT_EQ(text(), "ETE");
}

TEST_F(LanguageTest, ATranslatorWithoutALabelSaysSoOnce) {
    auto& languages = start("fr_FR");
    create(R"(Item { Translator { key: "hello" } })");
    // Two further language changes must not repeat the complaint.
    languages.SetLanguage("EN");
    languages.SetLanguage("FR");
    EXPECT_EQ(log.filter("Missing Text component").size(), 1);
}

} // namespace
