#include "report.h"

#include <cmath>

double Samples::percentile(double rank) const {
    return _values.at(std::size_t(std::ceil(rank / 100 * count())) - 1);
}

void Report::add(const QString& measure, double figure, double limit, const QString& unit, const QString& detail) {
    const int decimals = unit == "times" ? 2 : figure == std::floor(figure) ? 0 : 1;
    _rows.append({measure, QString::number(figure, 'f', decimals) + ' ' + unit, QString::number(limit) + ' ' + unit,
                  figure <= limit ? "met" : "MISSED", detail});
}

QString Report::table() const {
    QStringList lines(_rows.size() + 1, "|");
    for (qsizetype column = 0; column < _rows.first().size(); ++column) {
        qsizetype width = 0;
        for (const QStringList& row : _rows)
            width = std::max(width, row[column].size());
        for (qsizetype row = 0; row < _rows.size(); ++row)
            lines[row == 0 ? 0 : row + 1] += ' ' + _rows[row][column].leftJustified(width) + " |";
        lines[1] += QString(width + 2, '-') + '|';
    }
    return lines.join('\n');
}
