/*
 * Finds the entry for a language name or for a locale by scanning one constant table in order.
 * Both searches hand out the address or a reference of the entry itself, never a copy, so a
 * language found by name in a translation table and the same one found from the device's locale
 * are equal as pointers. A name may fail to match, but a locale gets an entry in every case.
 */
#include "core/l10n/language_helper.h"

#include "platform/device/device.h"

namespace {

// The first entry that fits a locale is taken, so the general ones come last.
constexpr SystemLanguage languages[] = {
    {"Afrikaans", "af", "za", QLocale::Afrikaans},
    {"Arabic", "ar", "sa", QLocale::Arabic},
    {"Basque", "eu", "es", QLocale::Basque},
    {"Belarusian", "by", "by", QLocale::Belarusian},
    {"Bulgarian", "bg", "bg", QLocale::Bulgarian},
    {"Catalan", "ca", "ad", QLocale::Catalan},
    {"ChineseSimplified", "en", "cn", QLocale::Chinese, QLocale::SimplifiedHanScript},
    {"ChineseTraditional", "en", "tw", QLocale::Chinese, QLocale::TraditionalHanScript},
    {"Chinese", "zh", "cn", QLocale::Chinese},
    {"Czech", "cs", "cz", QLocale::Czech},
    {"Danish", "da", "dk", QLocale::Danish},
    {"Dutch", "nl", "nl", QLocale::Dutch},
    {"English", "en", "gb", QLocale::English},
    {"Estonian", "et", "ee", QLocale::Estonian},
    {"Faroese", "fo", "fo", QLocale::Faroese},
    {"Finnish", "fi", "fi", QLocale::Finnish},
    {"French", "fr", "fr", QLocale::French},
    {"German", "de", "de", QLocale::German},
    {"Greek", "el", "gr", QLocale::Greek},
    {"Hebrew", "iw", "il", QLocale::Hebrew},
    {"Hungarian", "hu", "hu", QLocale::Hungarian},
    {"Icelandic", "is", "is", QLocale::Icelandic},
    {"Indonesian", "in", "id", QLocale::Indonesian},
    {"Italian", "it", "it", QLocale::Italian},
    {"Japanese", "ja", "jp", QLocale::Japanese},
    {"Korean", "ko", "kr", QLocale::Korean},
    {"Latvian", "lv", "lv", QLocale::Latvian},
    {"Lithuanian", "lt", "lt", QLocale::Lithuanian},
    {"Norwegian", "no", "no", QLocale::NorwegianBokmal},
    {"Polish", "pl", "pl", QLocale::Polish},
    {"Portuguese", "pt", "pt", QLocale::Portuguese},
    {"Romanian", "ro", "ro", QLocale::Romanian},
    {"Russian", "ru", "ru", QLocale::Russian},
    {"SerboCroatian", "sh", "rs", QLocale::Serbian},
    {"Slovak", "sk", "sk", QLocale::Slovak},
    {"Slovenian", "sl", "si", QLocale::Slovenian},
    {"Spanish", "es", "es", QLocale::Spanish},
    {"Swedish", "sv", "se", QLocale::Swedish},
    {"Thai", "th", "th", QLocale::Thai},
    {"Turkish", "tr", "tr", QLocale::Turkish},
    {"Ukrainian", "uk", "ua", QLocale::Ukrainian},
    {"Vietnamese", "vi", "vn", QLocale::Vietnamese},
    {"Unknown", "en", "", QLocale::AnyLanguage},
};

} // namespace

// Spaces around the name are ignored too, so " french " finds French. Empty text finds nothing, as
// no entry has an empty name.
const SystemLanguage* LanguageHelper::find(const QString& name) {
    for (const auto& language : languages)
        if (name.trimmed().compare(language.name, Qt::CaseInsensitive) == 0)
            return &language;
    return nullptr;
}

// An entry without a script fits any script. Chinese in simplified script stops at
// "ChineseSimplified"; in a script other than the two listed it goes on to the general "Chinese"
// entry.
const SystemLanguage& LanguageHelper::of(const QLocale& locale) {
    for (const auto& language : languages)
        if (language.language == locale.language() &&
            (language.script == QLocale::AnyScript || language.script == locale.script()))
            return language;
    // A language without an entry, such as Norwegian Nynorsk, ends here and gets the code "en"
    // with an empty flag. The result is dereferenced unchecked, so the table must keep an entry of
    // exactly this name.
    return *find("Unknown");
}

// The locale is asked for at each call and nothing is cached here; the reference stays valid
// because it points into the constant table.
const SystemLanguage& LanguageHelper::deviceLanguage() {
    return of(Device::locale());
}
