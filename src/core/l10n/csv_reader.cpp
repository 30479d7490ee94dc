#include "core/l10n/csv_reader.h"

namespace {

bool endsCell(QChar c) {
    return c == ',' || c == '\r' || c == '\n';
}

// Where the quoted cell opened at `open` closes, or -1 when it is no quoted cell. The cell needs some content:
// when the line ends before a lone quote, it closes on the first quote of its last doubled pair but the first.
qsizetype closingQuote(QStringView line, qsizetype open) {
    qsizetype lastPair = -1;
    bool content = false;
    for (qsizetype at = open + 1; at < line.size();) {
        if (line[at] != '"') {
            while (at < line.size() && line[at] != '"')
                ++at;
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            if (content)
                lastPair = at;
            at += 2;
        } else {
            return content ? at : -1;
        }
        content = true;
    }
    return lastPair;
}

} // namespace

QList<QStringList> CSVReader::SplitCsvGrid(const QString& csvText) {
    QList<QStringList> grid;
    for (const QStringView line : QStringView(csvText).split('\n'))
        grid << SplitCsvLine(line).replaceInStrings("\"\"", "\"");
    return grid;
}

QStringList CSVReader::SplitCsvLine(QStringView line) {
    QStringList cells;
    const auto takeComma = [&](qsizetype at) { return at < line.size() && line[at] == ',' ? at + 1 : at; };
    for (qsizetype at = 0; at < line.size();) {
        if (endsCell(line[at])) {
            // An empty cell; a comma is its own, a line end is not.
            cells << QString();
            ++at;
        } else if (const qsizetype close = line[at] == '"' ? closingQuote(line, at) : -1; close >= 0) {
            cells << line.sliced(at + 1, close - at - 1).toString();
            at = takeComma(close + 1);
        } else {
            qsizetype end = at;
            while (end < line.size() && !endsCell(line[end]))
                ++end;
            cells << line.sliced(at, end - at).toString();
            at = takeComma(end);
        }
    }
    return cells;
}
