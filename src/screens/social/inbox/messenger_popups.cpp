/*
 * Opens the messenger's popups, which share one title and one icon and differ in their text and
 * buttons.
 */
#include "screens/social/inbox/messenger_popups.h"

#include "core/l10n/translate.h"
#include "core/ui/popup/popup_manager.h"
#include "model/shared_sprite.h"

namespace {

// Without a second action the popup only informs; with one it offers a choice.
void open(const QString& textKey, const ModalAction& first, const std::optional<ModalAction>& second) {
    PopupManager::instance->Open(translate("PopupMessagerieTitre"), translate(textKey),
                                 sharedSprite(&ResourcesManager::messengerIcon), first, second);
}

} // namespace

void informOfMessenger(const QString& textKey) {
    open(textKey, {}, {});
}

void confirmInMessenger(const QString& textKey, const Action& yes) {
    open(textKey, {translate("Oui"), yes}, ModalAction{translate("Non")});
}
