/*
 * Joins the file server's address, the prefix and the language code into one file name: "cgu_"
 * with "fr" ends in "cgu_fr.txt". The callback is moved into the request, which outlives this
 * call.
 */
#include "screens/match/login/text_page.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"

void downloadTextPage(const QString& prefix, std::function<void(const QString&)> done) {
    const QString language = GameManager::playersManager->isValide(LanguageManager::instance->GetLanguageCode());
    const QString url = Settings::fileServerUrl() + Settings::RepertoireFiles + prefix + language + ".txt";
    GameManager::cnx->LoadFileURL(
        url, [done = std::move(done)](const std::optional<QString>& text) { done(text.value_or(QString())); });
}
