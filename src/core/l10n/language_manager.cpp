/*
 * Loads a translation table, picks the current language in it and announces the choice. Init goes
 * through SetTranslations and then SetLanguage, so listeners are told after the new table is in
 * place. The current language points to an entry of LanguageHelper's list, not into the table, and
 * therefore survives a change of table.
 */
#include "core/l10n/language_manager.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "net/connexions.h"
#include "platform/data/resources.h"
#include "platform/device/application.h"

namespace {

constexpr auto languageKey = "Language";

} // namespace

void LanguageManager::awake() {
    // A second manager destroys its own object and leaves the first in charge.
    if (instance && !instance->isDestroyed()) {
        destroy(object());
        return;
    }
    // Set before Init, which raises OnLanguageChanged: translate() goes through this pointer and
    // would give listeners empty texts.
    instance = this;
    Init();
}

void LanguageManager::Init(const QString& text, const Action& done) {
    if (!text.isEmpty() || translations.columns.empty()) {
        // The packaged text is tried when none was given or the given one was refused.
        if ((!text.isEmpty() && SetTranslations(text)) || SetTranslations(Resources::text("translations").value_or("")))
            SetLanguage();
        else
            Application::fail("The packaged translations are missing or unreadable.");
    }
    if (done)
        done();
}

void LanguageManager::InitNext() {
    // Init takes a reference and may overwrite translationString on the way, so it gets a copy.
    Init(QString(translationString));
}

bool LanguageManager::SetTranslations(const QString& text) {
    try {
        // parse throws before the assignment, so a refused text leaves the former table whole.
        translations = TranslationTable::parse(text);
    } catch (const std::invalid_argument& failure) {
        Log::Exception(failure);
        return false;
    }
    translationString = text;
    if (codes.isEmpty())
        for (const auto& column : translations.columns)
            codes << column.code;
    return true;
}

QString LanguageManager::GetTranslation(const QString& key) const {
    const auto* column = translations.find(currentLanguage);
    if (!column) {
        Log::Error("GetTranslation no table is loaded / " + key);
        return {};
    }
    // The table stores line breaks as a backslash and an n; they are turned into real ones here.
    return column->texts.value(key).replace("\\n", "\n").replace("{project}", Settings::projectName());
}

QString LanguageManager::GetLanguageCode() const {
    const auto* column = translations.find(currentLanguage);
    return column ? column->code : QString();
}

const SystemLanguage* LanguageManager::GetLanguage(const QString& code) const {
    // Several languages can share a code, "en" for instance; the first column wins.
    const auto found = std::ranges::find(translations.columns, code, &TranslationTable::Column::code);
    return found == translations.columns.end() ? nullptr : found->language;
}

void LanguageManager::SetLanguage() {
    if (DataStorage::HasKey(languageKey))
        SetLanguage(DataStorage::GetString(languageKey));
    else
        SetLanguage(&LanguageHelper::deviceLanguage());
}

void LanguageManager::SetLanguage(const SystemLanguage* language) {
    // Null and languages without a column both become English, which parse guarantees to be there.
    currentLanguage = translations.find(language) ? language : TranslationTable::defaultLanguage();
    const QString code = GetLanguageCode();
    DataStorage::SetString(languageKey, code);
    if (GameManager::cnx && GameManager::cnx->IsConnexionOk())
        GameManager::cnx->CnxChangeLangue(code);
    // Raised even if the language is the same, since the table may have changed.
    OnLanguageChanged.raise(code);
}

Sprite LanguageManager::GetFlagSprite(const QString& code) const {
    const auto* language = code.isEmpty() ? currentLanguage : GetLanguage(code);
    // The "Unknown" entry has no flag name, and an unknown code has no language.
    const Sprite flag = language ? Sprite::packaged(QString("flags/") + language->flag) : Sprite();
    return flag ? flag : defaultFlag;
}
