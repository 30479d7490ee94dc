/*
 * Connects the country and language lists to their managers, and shows the current flags on a
 * separate button. Choices flow from the lists to the managers through OnChosen, while start()
 * fills the lists with the current codes.
 */
#include "screens/social/settings/settings_language_script.h"

#include "core/app/game_manager.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/language_manager.h"

void SettingsLanguageScript::onEnable() {
    listen(countries->OnChosen, [](const QString& code) { CountryManager::instance()->SetCountry(code, true); });
    listen(languages->OnChosen, [](const QString& code) { LanguageManager::instance->SetLanguage(code); });
}

void SettingsLanguageScript::start() {
    const CountryManager* country = CountryManager::instance();
    countries->show(GameManager::playersManager->ListePays, country, country->GetCountryCode());

    const LanguageManager* language = LanguageManager::instance;
    QList<SData> translated = GameManager::playersManager->ListeLangues;
    // Works on a copy, so the shared list keeps the languages that have no entry in codes.
    translated.removeIf([language](const SData& entry) { return !language->codes.contains(entry.code); });
    languages->show(translated, language, language->GetLanguageCode());

    // The exchange puts the default back, so a requested tab counts for a single showing.
    SetCountryTab(std::exchange(selectTab, DEFAULT_TAB) == Tab::Countries);
}

void LanguageCountryButtonScript::start() {
    const CountryManager& country = *CountryManager::instance();
    languageFlagImage->setSprite(LanguageManager::instance->GetFlagSprite());
    countryFlagImage->setSprite(country.GetFlagSprite(country.GetCountryCode()));
}
