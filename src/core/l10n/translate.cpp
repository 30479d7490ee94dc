#include "core/l10n/translate.h"

#include "core/l10n/language_manager.h"

QString translate(const QString& key) {
    return LanguageManager::instance ? LanguageManager::instance->GetTranslation(key) : QString();
}
