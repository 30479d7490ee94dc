/*
 * Asks for the player's choice about notifications and records it. The platform entry points
 * decide whether to ask, and on iOS a popup comes before the token request. A registration id, a
 * refusal or NotifOk() then leads to chooseNotifications(), which sets the choice, raises
 * OnCnxNotif and passes it to CnxProfil().
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "model/players/players_manager.h"
#include "net/push/notifications.h"
#include "platform/device/console.h"

namespace {

constexpr int Refused = 0;
constexpr int Accepted = 1;

bool mayAsk(bool force) {
    // A missing value reads as -1, below both choices. Once 0 or 1 is stored, only `force` allows
    // asking again.
    return force || DataStorage::GetInt("notif", -1) < 0;
}

} // namespace

void Connexions::DemandeNotification() {
    Notifications::RequestToken(true);
}

void Connexions::DemandeNotificationAndroid(bool force) {
    const bool enabled = Settings::Notifications::androidNotificationsEnabled();
    Console::info("Android notifications enabled: " + textOf(enabled));
    if (enabled && mayAsk(force))
        DemandeNotification();
}

void Connexions::DemandeNotificationIOS(bool force) {
    const bool enabled = Settings::Notifications::iosNotificationsEnabled();
    Console::info("iOS notifications enabled: " + textOf(enabled));
    if (!enabled || !mayAsk(force) || !PopupManager::instance)
        return;
    PopupManager::instance->Open(translate("PopupPushTitre"), translate("PopupPushTexte"), {},
                                 ModalAction{translate("NonMerci"), callback(&Connexions::PasDeNotif)},
                                 ModalAction{translate("OuiMerci"), callback(&Connexions::DemandeNotification)});
}

void Connexions::DemandeNotificationFB(bool force) {
    if (mayAsk(force))
        NotifOk();
}

void Connexions::NotifOk() {
    chooseNotifications(Accepted, DataStorage::GetString("notiftoken"));
}

void Connexions::PasDeNotif() {
    chooseNotifications(Refused, {});
}

void Connexions::onNotificationRegistrationIdReceived(const QString& /*providerName*/, const QString& registrationId) {
    // With the choice already Accepted, a further id is neither stored nor passed on. After a
    // refusal, an id turns the choice into Accepted.
    if (GameManager::playersManager->Notif() == Accepted)
        return;
    DataStorage::SetString("notiftoken", registrationId);
    chooseNotifications(Accepted, registrationId);
}

void Connexions::chooseNotifications(int choice, const QString& registrationId) {
    GameManager::playersManager->setNotif(choice);
    OnCnxNotif.raise(0);
    CnxProfil(choice, registrationId, -1);
}

void Connexions::SetBadge(int val) {
    // Only -1 removes the badge, so 3 stays 3 while 0 and -5 become -1.
    Notifications::SetBadge(val > 0 ? val : -1);
}
