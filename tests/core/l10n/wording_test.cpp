#include "core/l10n/csv_reader.h"
#include "platform/data/resources.h"
#include "support/paths.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QStringList placeholders(const QString& text) {
    QStringList names;
    for (const auto& match : QRegularExpression(R"(\{\w+\})").globalMatch(text))
        names << match.captured();
    names.sort();
    return names;
}

} // namespace

TEST(Wording, EveryKeyInUseHasBothLanguages) {
    QSet<QString> keys;
    for (const QString& line : Resources::text("translations").value().split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = CSVReader::SplitCsvLine(line);
        ASSERT_EQ(cells.size(), 3) << line.toStdString();
        EXPECT_FALSE(cells.contains("") || keys.contains(cells[0])) << "empty or twice: " << line.toStdString();
        EXPECT_EQ(placeholders(cells[1]), placeholders(cells[2])) << cells[0].toStdString();
        keys << cells[0];
    }

    // Keys that are put together or passed around are caught by the journeys, which look at every screen.
    const QRegularExpression use(R"re((?:\btranslate\(|\b(?:key|\w+Key): )"([\w.]+)"(?! \+))re");
    for (QDirIterator files(sourcePath("src"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        for (const auto& match : use.globalMatch(readFile(files.next())))
            EXPECT_TRUE(keys.contains(match.captured(1)))
                << match.captured(1).toStdString() << " in " << files.fileName().toStdString();
}

// One typography throughout: curly apostrophes, a hyphen that never breaks "e-mail" across lines, and in French a
// space that never breaks before the tall marks, which would start a line with them.
TEST(Wording, KeepsOneTypography) {
    const QRegularExpression straightApostrophe(R"(\w'\w)");
    const QRegularExpression breakableHyphen(R"(\b[eE]-mail)");
    const QRegularExpression breakableSpace(R"( [:;!?»]|« )");
    for (const QString& line : Resources::text("translations").value().split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = CSVReader::SplitCsvLine(line);
        for (const QString& text : cells.mid(1))
            EXPECT_FALSE(text.contains(straightApostrophe) || text.contains(breakableHyphen)) << line.toStdString();
        EXPECT_FALSE(cells.value(2).contains(breakableSpace)) << line.toStdString();
    }
}

// One word for one thing: the game says "Sign in" and, in French, "e-mail", wherever it speaks of them.
TEST(Wording, NamesEachThingOneWay) {
    const struct {
        int column;
        QRegularExpression other;
    } rules[] = {
        {1, QRegularExpression(R"(\blog ?in\b)", QRegularExpression::CaseInsensitiveOption)},
        {2, QRegularExpression(R"((?<!e‑)\bmails?\b)", QRegularExpression::CaseInsensitiveOption)},
    };
    for (const QString& line : Resources::text("translations").value().split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = CSVReader::SplitCsvLine(line);
        for (const auto& [column, other] : rules)
            EXPECT_FALSE(cells.value(column).contains(other)) << line.toStdString();
    }
}
