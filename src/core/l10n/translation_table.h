#pragma once

#include "core/l10n/language_helper.h"

#include <QHash>

#include <vector>

// The texts of every language. In CSV: a row of language names, a row of language codes, then a row per key.
struct TranslationTable {
    struct Column {
        const SystemLanguage* language = nullptr;
        QString code;
        QHash<QString, QString> texts;
    };

    // Throws std::invalid_argument for an unknown language, a language or key given twice, or no English.
    static TranslationTable parse(const QString& csv);

    static const SystemLanguage* defaultLanguage() { return LanguageHelper::find("English"); }

    // Null when the table lacks the language.
    const Column* find(const SystemLanguage* language) const;

    std::vector<Column> columns;
};
