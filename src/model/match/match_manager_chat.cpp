/*
 * Turns an opponent's messenger state into what a chat button does: open the conversation, offer
 * to lift my own block first, explain why he can't be reached, or nothing. GetChatAction() reads
 * the state when the action is built, not again when it runs. Lifting a block goes through
 * whitelistThenChat(), which opens the chat only once the server has agreed.
 */
#include "model/match/match_manager.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/messenger/mess_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"

namespace {

void openMessengerPopup(const QString& textKey, const ModalAction& first = {},
                        const std::optional<ModalAction>& second = {}) {
    PopupManager::instance->Open(translate("PopupMessagerieTitre"), translate(textKey),
                                 sharedSprite(&ResourcesManager::messengerIcon), first, second);
}

} // namespace

void MatchManager::chatWithPlayer(const PlayerPtr& partner) {
    OnChatPartnerChosen.raise(partner);
    GameManager::instance()->goToScene("MessengerChat");
}

Action MatchManager::GetChatAction(const PlayerPtr& opponent) {
    if (!MessManager::instance || !MessManager::isEnabled())
        return {};
    switch (MessManager::GetEtat(opponent)) {
        using enum MessManager::Etat;
    // Being blacklisted by him does not close the conversation to me: the chat opens as it does
    // for a player without messages.
    case ZeroMess:
    case UnMess:
    case BlacklisteParLautre:
        return [opponent] { chatWithPlayer(opponent); };
    case BlacklisteParMoi:
        return [opponent] {
            openMessengerPopup("BlacklistError", {translate("Oui"), [opponent] { whitelistThenChat(opponent); }},
                               ModalAction{translate("Non")});
        };
    case Isole:
        return [] { openMessengerPopup("PopupJoueurBloqueError"); };
    case Rien:
    case Bloque:
        break;
    }
    return {};
}

void MatchManager::whitelistThenChat(const PlayerPtr& opponent) {
    LoaderManager::Play();
    // Registered before the request leaves, and for one answer only, since blocks of either kind
    // answer through this same event.
    GameManager::cnx->OnCnxBloquerJoueur.once(nextRequest("CnxBloquerJoueur"), [opponent](int code) {
        LoaderManager::Stop();
        if (code == 0)
            chatWithPlayer(opponent);
        else
            GameManager::instance()->OpenErrorPopup(code);
    });
    MessManager::instance->DebloquerJoueurMessagerie(opponent);
}
