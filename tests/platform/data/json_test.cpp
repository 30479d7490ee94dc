/*
 * Checks how JSON and YAML text is read into Json values, how these are written back, and which
 * inputs give nothing instead of a value.
 */
#include "platform/data/json.h"
#include "platform/data/yaml.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(Json, KeepsOrderAndWideIntegersAndWritesAscii) {
    // 9007199254740993 is 2^53 + 1, the first whole number that a double would round.
    const auto json = parseJson(R"({"z": 9007199254740993, "a": "é😀\n/\u007f[[["})");
    ASSERT_TRUE(json);
    EXPECT_EQ(writeJson(*json), R"({"z":9007199254740993,"a":"\u00e9\ud83d\ude00\n/\u007f[[["})");
}

TEST(Json, GivesNothingForMalformedOrAbsurdlyDeepText) {
    // Well formed, so only its depth has it refused. 1e999 is refused because it overflows a
    // double.
    const QString deep = QString(100'000, '[') + QString(100'000, ']');
    for (const QString& text : QStringList{"", "{", R"({"a":1} x)", "1e999", deep})
        EXPECT_FALSE(parseJson(text)) << text.left(20).toStdString();
    EXPECT_TRUE(parseJson("\"\\\"" + deep + '"')) << "brackets in a string are no depth";
}

TEST(Json, ReadsWholeNumbersOnlyWhenTheyFit) {
    // Text may hold a number and 3.0 is whole, but 2^40 does not fit an int.
    const std::pair<Json, std::optional<int>> cases[] = {{12, 12},  {"-7", -7},      {3.0, 3},      {3.5, {}},
                                                         {"x", {}}, {1LL << 40, {}}, {nullptr, {}}, {true, {}}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(intOf(value), expected) << value;
}

TEST(Yaml, ReadsEveryScalarAsText) {
    // Read as a number, 1.10 would lose its last zero.
    EXPECT_EQ(writeJson(parseYaml("b: 1.10\na: [true]").value()), R"({"b":"1.10","a":["true"]})");
    EXPECT_FALSE(parseYaml("a: [1"));
}
