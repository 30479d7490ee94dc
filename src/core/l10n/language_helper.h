#pragma once

#include <QLocale>

// A language that a device can be set to and that a translation table can name.
struct SystemLanguage {
    const char* name;
    const char* code;
    // The country whose flag stands for it.
    const char* flag;
    QLocale::Language language;
    QLocale::Script script = QLocale::AnyScript;
};

// The list of system languages. Its entries last for the whole run, so they compare by address.
class LanguageHelper {
public:
    // By name, in any letter case; null for any other text.
    static const SystemLanguage* find(const QString& name);
    static const SystemLanguage& of(const QLocale& locale);
    static const SystemLanguage& deviceLanguage();

    // In lower case.
    static QString Get2LetterISOCodeFromSystemLanguage() { return deviceLanguage().code; }
};
