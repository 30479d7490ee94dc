/*
 * Makes runnable actions from text; an empty address, a malformed record or an unset gameAction
 * gives an empty action, which callers can test.
 */
#include "promo/carousel/action_manager.h"

#include "core/app/game_manager.h"
#include "core/l10n/language_manager.h"

Action ActionManager::OpenAddress(const QString& address) {
    if (address.isEmpty())
        return {};
    // The language is read when the action runs, so a later change of language still counts.
    return [address] {
        const QString language = LanguageManager::instance->GetLanguageCode().toLower();
        GameManager::instance()->OpenUrl(QString(address).replace("{lang}", language));
    };
}

Action ActionManager::GetAction(ActionType type, const QString& text) {
    if (type != ActionType::Game)
        return OpenAddress(text);
    const auto record = parseJson(text);
    return record && record->is_object() && gameAction ? gameAction(*record) : Action();
}
