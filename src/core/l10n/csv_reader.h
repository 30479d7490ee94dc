#pragma once

#include <QStringList>

// Splits CSV text into cells. A quoted cell may hold commas and doubled quotes, but no line feed.
// Read by hand in one pass: the translation table is read at every start.
class CSVReader {
public:
    // One list of cells per line; an empty line has none.
    static QList<QStringList> SplitCsvGrid(const QString& csvText);
    // Doubled quotes are left as they are. A line with a carriage return gets an empty cell there; one quote
    // that is never closed is part of a bare cell.
    static QStringList SplitCsvLine(QStringView line);
};
