#pragma once

#include <QStringList>

// Repeated measurements of one thing. There must be some by the time they are read.
class Samples {
public:
    void add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }

    int count() const { return int(_values.size()); }
    double percentile(double rank) const;
    double median() const { return percentile(50); }
    double worst() const { return percentile(100); }

private:
    std::vector<double> _values;
};

// The table of figures, each against its upper limit.
class Report {
public:
    void add(const QString& measure, double figure, double limit, const QString& unit, const QString& detail = {});
    // In Markdown.
    QString table() const;

private:
    QList<QStringList> _rows{{"measure", "figure", "target", "verdict", "detail"}};
};
