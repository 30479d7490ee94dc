/*
 * Builds the table one language column at a time from the CSV grid and throws at the first fault,
 * so a caller gets a complete table or none.
 */
#include "core/l10n/translation_table.h"

#include "core/l10n/csv_reader.h"

#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString& reason) {
    throw std::invalid_argument("Translation table: " + reason.toStdString());
}

} // namespace

TranslationTable TranslationTable::parse(const QString& csv) {
    const auto grid = CSVReader::SplitCsvGrid(csv);
    QStringList names = grid.value(0);
    // A header line ending in a carriage return yields an extra empty cell, which would otherwise
    // be refused as an unknown language.
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();

    TranslationTable table;
    // Column 0 holds the keys.
    for (qsizetype c = 1; c < names.size(); ++c) {
        Column column{LanguageHelper::find(names[c]), grid.value(1).value(c), {}};
        if (!column.language || table.find(column.language))
            refuse("unknown or repeated language \"" + names[c] + '"');
        for (const QStringList& row : grid.mid(2)) {
            if (row.isEmpty())
                continue;
            if (column.texts.contains(row[0]))
                refuse("repeated key \"" + row[0] + '"');
            // A row too short for this column gives an empty text.
            column.texts.insert(row[0], row.value(c));
        }
        table.columns.push_back(std::move(column));
    }
    if (!table.find(defaultLanguage()))
        refuse("no English column");
    return table;
}

const TranslationTable::Column* TranslationTable::find(const SystemLanguage* language) const {
    const auto found = std::ranges::find(columns, language, &Column::language);
    // The pointer leads into the vector and holds only until the columns change.
    return found == columns.end() ? nullptr : &*found;
}
