/*
 * Fills in, capitalises, simplifies, shortens and checks texts, each function working on its own.
 */
#include "core/util/text_extensions.h"

#include "core/l10n/culture.h"

#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

QString TextExtensions::ReplaceText(const QString& text, const QMap<QString, QString>& values) {
    // With Unicode properties, \w also matches accented letters in a name.
    static const QRegularExpression variableRegex(R"(\{(\w+)\})", QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype copied = 0;
    for (const auto& match : variableRegex.globalMatch(text)) {
        const auto value = values.find(match.captured(1));
        if (value == values.end())
            throw std::invalid_argument("No value for " + match.captured().toStdString());
        // Copies the stretch since the last match, then the value. Matching runs over the original
        // text, so braces inside a value are not replaced in turn.
        result += text.mid(copied, match.capturedStart() - copied) + *value;
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

QString TextExtensions::FirstLetterToUpper(const QString& text) {
    // A character beyond the basic plane takes two QChars, which must be upper-cased together.
    const int first = !text.isEmpty() && text[0].isHighSurrogate() ? 2 : 1;
    return Culture::locale().toUpper(text.left(first)) + text.mid(first);
}

QString TextExtensions::RemoveDiacritics(const QString& text) {
    // Form D splits "é" into "e" and an accent, the accent is dropped, and form C joins what
    // remains.
    return text.normalized(QString::NormalizationForm_D)
        .removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; })
        .normalized(QString::NormalizationForm_C);
}

QString TextExtensions::TruncateAtWord(const QString& input, int length, const QString& endOfString) {
    if (input.isEmpty() || input.size() < length)
        return input;
    // One character more is searched, so a word that ends exactly at the limit stays whole: "hello
    // world" cut at 5 gives "hello". Without a space after the first character, the cut falls at
    // `length` itself.
    const qsizetype space = input.left(qsizetype(length) + 1).lastIndexOf(' ');
    return input.left(space > 0 ? space : length).trimmed() + endOfString;
}

bool TextExtensions::IsValidUrl(const QString& text) {
    const QUrl url(text);
    // "example.com" alone parses as a relative path without host or scheme, and is refused.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}
