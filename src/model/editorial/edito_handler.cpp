/*
 * Loads the editorial pages in two stages: a JSON file in the player's language brings events and
 * soundtracks, then a server request brings the top-like chart. A file that fails falls back to
 * English once. OnDataChanged is raised only when a chain ends, by setTopLike, by onError or by a
 * failed fallback, so screens aren't told about the half-loaded state. The lists and the current
 * language are shared static state.
 */
#include "model/editorial/edito_handler.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "core/log/log.h"
#include "model/json_fields.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/music_requests.h"

namespace {

constexpr auto fallbackLanguage = "en";

QString playerLanguage() {
    return LanguageManager::instance->GetLanguageCode().toLower();
}

// The limit applies to the whole list, not to this call: with a limit of 10 and 8 records present,
// two more are taken. Entries that can't be read are logged and don't use up a place.
template <class Record>
void appendRecords(QList<Record>& records, const std::vector<Json>& entries,
                   qsizetype limit = std::numeric_limits<qsizetype>::max()) {
    for (const Json& entry : entries) {
        if (records.size() >= limit)
            return;
        if (const auto record = Record::CreateFromJSON(entry))
            records.append(*record);
        else
            Log::Warn("Edito", "Entry skipped: " + writeJson(entry));
    }
}

} // namespace

void EditoHandler::Init() {
    _isReset = false;
    load(playerLanguage());
}

// Ends with End(), because a remembered language would make the next Init return early and leave
// the emptied lists empty.
void EditoHandler::reset() {
    clear();
    _isReset = true;
    End();
}

// Keeps the loaded records and forgets only their language, so the next Init fetches the file
// again.
void EditoHandler::End() {
    Log::Info("Edito", "End");
    _currentLanguageCode.clear();
}

void EditoHandler::clear() {
    _events.clear();
    _osts.clear();
    _topLikes.clear();
}

void EditoHandler::load(const QString& language) {
    Log::Info("Edito", "OnLanguageChanged");
    // The content for this language is already there, so nothing is fetched and OnDataChanged
    // isn't raised.
    if (!language.isEmpty() && language == _currentLanguageCode)
        return;
    Log::Info("Edito", "load " + language);
    GameManager::cnx->LoadFile(
        Settings::RepertoireJSONEdito() + "edito_" + language + ".json",
        [language](const std::optional<QString>& text) {
            // No text is treated as an empty one, which isn't a JSON object, so a missing, broken
            // or wrongly shaped file takes the same path as a failed download.
            if (const auto file = parseJson(text.value_or("")); file && file->is_object())
                onLoadSuccess(*file);
            else
                onLoadError(language);
        },
        [language](const QString&) { onLoadError(language); });
}

void EditoHandler::onLoadSuccess(const Json& file) {
    Log::Info("Edito", "onLoadSuccess");
    // Clears the chart as well, before its new request goes out, because setTopLike only appends.
    clear();
    appendRecords(_events, listField(file, "events"));
    appendRecords(_osts, listField(file, "OSTs"));
    // Also after the fallback, so that the missing file is not asked for again.
    _currentLanguageCode = playerLanguage();

    const auto chart = Connexions::GetServerRequest<ServerRequestEditoTopLike>();
    chart->Prepare(GameManager::playersManager->Token());
    GameManager::cnx->SendRequest(chart);
}

void EditoHandler::onLoadError(const QString& language) {
    Log::Info("Edito", "onLoadError");
    // Stops the chain after one retry: "de" leads to "en", but a failing "en" switches the module
    // off instead of asking for itself forever.
    if (language != fallbackLanguage) {
        load(fallbackLanguage);
        return;
    }
    Settings::Edito::enableModule = false;
    OnDataChanged.raise();
}

void EditoHandler::setTopLike(const Json& payload) {
    appendRecords(_topLikes, listField(payload, "toplike"), Settings::Edito::maxTracksTopLike);
    OnDataChanged.raise();
}

void EditoHandler::onError(int /*code*/) {
    // Tells the screens even without a chart, so that they can go on with the events and
    // soundtracks already loaded.
    OnDataChanged.raise();
}
