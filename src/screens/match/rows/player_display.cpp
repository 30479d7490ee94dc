/*
 * Works out login state, chat bubble and flag for the rows. A null bubble is the signal that runs
 * through it: showChatBubble() hides the button whenever it gets one.
 */
#include "screens/match/rows/player_display.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"

bool isLogged() {
    return GameManager::playersManager->IsLoggedFacebook() || GameManager::playersManager->moi->IsConnecteKS();
}

bool offersMessenger() {
    // The checks stop at the first that fails, so a guest's messenger is not queried.
    return Settings::Messagerie::enableModule && isLogged() && MessManager::isEnabled();
}

Sprite messengerBubble(const PlayerPtr& player) {
    switch (MessManager::GetEtat(player)) {
    case MessManager::Etat::ZeroMess:
    // Being blacklisted by the other player looks the same as having nothing unread.
    case MessManager::Etat::BlacklisteParLautre:
        return sharedSprite(&ResourcesManager::readBubble);
    case MessManager::Etat::UnMess:
        return sharedSprite(&ResourcesManager::unreadBubble);
    case MessManager::Etat::BlacklisteParMoi:
        return sharedSprite(&ResourcesManager::blockedBubble);
    case MessManager::Etat::Isole:
        return sharedSprite(&ResourcesManager::lockedBubble);
    case MessManager::Etat::Rien:
    case MessManager::Etat::Bloque:
        // These states fall through to the null sprite below, which hides the button.
        break;
    }
    return {};
}

void showChatBubble(Button& button, Image& bubble, const PlayerPtr& player, const Action& chat) {
    // The conversation's state is looked up only when chat is on offer.
    const Sprite sprite = offersMessenger() ? messengerBubble(player) : Sprite();
    button.setVisible(bool(sprite));
    button.setAction(&button, chat);
    bubble.setSprite(sprite);
}

Sprite flagOf(const PlayerPtr& player) {
    return CountryManager::instance()->GetFlagSprite(player->Pays());
}
