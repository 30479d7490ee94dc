#pragma once

#include <QMap>
#include <QStringList>

// Operations on texts.
class TextExtensions {
public:
    static bool Has(const QStringList& texts, const QString& value) { return texts.contains(value); }
    // Replaces every "{name}". A name that `values` lacks throws std::invalid_argument.
    static QString ReplaceText(const QString& text, const QMap<QString, QString>& values);
    static QString FirstLetterToUpper(const QString& text);
    static QString RemoveDiacritics(const QString& text);
    // A text of `length` characters or more is cut at a space, trimmed and given the ending.
    static QString TruncateAtWord(const QString& input, int length, const QString& endOfString = {});
    // An absolute http or https address.
    static bool IsValidUrl(const QString& text);
};
