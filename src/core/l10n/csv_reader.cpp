#include "core/l10n/csv_reader.h"

#include <QRegularExpression>

QList<QStringList> CSVReader::SplitCsvGrid(const QString& csvText) {
    QList<QStringList> grid;
    for (const QString& line : csvText.split('\n'))
        grid << SplitCsvLine(line).replaceInStrings("\"\"", "\"");
    return grid;
}

QStringList CSVReader::SplitCsvLine(const QString& line) {
    // An empty cell, a quoted one or a bare one; then its comma.
    static const QRegularExpression cell(R"re((?|((?=[,\r\n]))|"((?:[^"]++|"")+)"|([^,\r\n]+)),?)re");
    QStringList cells;
    for (const auto& match : cell.globalMatch(line))
        cells << match.captured(1);
    return cells;
}
