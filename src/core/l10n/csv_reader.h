#pragma once

#include <QStringList>

// Splits CSV text into cells. A quoted cell may hold commas and doubled quotes, but no line feed.
class CSVReader {
public:
    // One list of cells per line; an empty line has none.
    static QList<QStringList> SplitCsvGrid(const QString& csvText);
    // Doubled quotes are left as they are.
    static QStringList SplitCsvLine(const QString& line);
};
