/*
 * Looks texts up through the LanguageManager instance; without one, every text is empty and counts
 * follow the rule for languages other than French.
 */
#include "core/l10n/translate.h"

#include "core/l10n/language_manager.h"

QString translate(const QString& key) {
    return LanguageManager::instance ? LanguageManager::instance->GetTranslation(key) : QString();
}

QString countedKey(const QString& key, qint64 count) {
    const SystemLanguage* language = LanguageManager::instance ? LanguageManager::instance->GetLanguage() : nullptr;
    // Zero shows the difference: ".Singulier" in French, ".Pluriel" elsewhere.
    const bool singular = language && language->language == QLocale::French ? count < 2 : count == 1;
    return key + (singular ? ".Singulier" : ".Pluriel");
}

QString translateCount(const QString& key, qint64 count) {
    return translate(countedKey(key, count)).replace("{n}", QString::number(count));
}
