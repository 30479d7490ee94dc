/*
 * Turns a record from the server into a notice. Without a title and a text it stops before
 * anything else is read or changed; the other parts are added only when their key is there.
 * Create() also sets the local player's gold, so that player must exist by then.
 */
#include "promo/notices/server_interstitial_builder.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "promo/carousel/action_manager.h"

namespace {

// A JSON null counts as absent, while "" gives an empty text.
std::optional<QString> field(const Json& record, const char* key) {
    const Json* value = member(record, key);
    return value && !value->is_null() ? std::optional(textOf(*value)) : std::nullopt;
}

// The action is either a close delay or what the button does.
void addAction(Interstitial& notice, const QString& text, const std::optional<QString>& buttonText) {
    const auto action = parseJson(text);
    if (!action || !action->is_object())
        return;
    // A timer rules out the button. One that cannot be read, or is below -1, becomes -1, so the
    // notice waits for the player.
    if (const Json* timer = member(*action, "timer"))
        notice.AddCloseDelay(std::max(intOf(*timer).value_or(-1), -1));
    else if (buttonText)
        notice.AddButton(*buttonText, ActionManager::GetAction(ActionType::Game, text));
}

} // namespace

InterstitialPtr ServerInterstitialBuilder::Create(const Json& record) {
    const auto title = field(record, "titre");
    const auto message = field(record, "texte");
    if (!title || !message)
        return nullptr;

    const auto notice = std::make_shared<Interstitial>(*title, *message);
    if (const auto image = field(record, "image"))
        notice->AddImage(*image);
    if (const auto footer = field(record, "texte2"))
        notice->AddSubtext(*footer);
    // With a value of 0 InterstitialSystem shows the caption but requests no gold.
    if (const auto caption = field(record, "texte_gain"))
        notice->AddGain(0, *caption);
    if (const auto action = field(record, "action"))
        addAction(*notice, *action, field(record, "texte_bouton"));
    // An absent or unreadable number becomes 0 and leaves the gold alone.
    if (const int balance = field(record, "solde").value_or(QString()).toInt(); balance > 0)
        GameManager::playersManager->moi->setGolds(balance);

    Log::Info("Interstitials", "Create interstitial " + *title + " from the server.");
    return notice;
}
