/*
 * Hands contact requests to the mail client or to the web contact page, and passes the
 * notification choice and permission requests on to the connection object. The notification value
 * lives both in _notif and in storage, and one method here also sends it to the server.
 */
#include "model/players/players_manager.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/util/utils.h"
#include "net/connexions.h"
#include "platform/device/application.h"

void PlayersManager::SendEmailToContact() {
    SendEmail(Settings::ContactEmail(), translate("Skin.MailContactSujet"), {});
}

void PlayersManager::SendEmail(const QString& dest, const QString& sujet, const QString& texte) {
    // Subject and body are escaped, while dest goes in unchanged, so it must already be valid
    // inside a URL.
    Application::openUrl("mailto:" + dest + "?subject=" + Utils::EscapeUrl(sujet) + "&body=" + Utils::EscapeUrl(texte));
}

void PlayersManager::openContactPage() {
    const Utils::Query query{{"l", LanguageManager::instance->GetLanguageCode()}, {"segment", Settings::segmentId()}};
    GameManager::instance()->OpenUrl(Utils::BuildUrl(Settings::baseUrl() + "contact/index.php", query));
}

void PlayersManager::setNotif(int notif) {
    // Changes the local value without telling the server; SetNotification does both.
    _notif = notif;
    DataStorage::SetInt("notif", notif);
}

void PlayersManager::SetNotification(int ouinon) {
    setNotif(ouinon);
    GameManager::cnx->CnxProfil(ouinon, {}, -1);
}

void PlayersManager::DemandeNotification(bool force) {
    Log::Info("DemandeNotification");
    // The general entry point takes the Android route; the iOS and FB variants are called by name.
    DemandeNotificationAndroid(force);
}

void PlayersManager::DemandeNotificationAndroid(bool force) {
    GameManager::cnx->DemandeNotificationAndroid(force);
}

void PlayersManager::DemandeNotificationIOS(bool force) {
    GameManager::cnx->DemandeNotificationIOS(force);
}

void PlayersManager::DemandeNotificationFB(bool force) {
    GameManager::cnx->DemandeNotificationFB(force);
}
