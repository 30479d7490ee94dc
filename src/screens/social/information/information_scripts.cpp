/*
 * Fills the version and contact address from the settings as their screens start, and sends the
 * player on to a mail or the Facebook page.
 */
#include "screens/social/information/information_scripts.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/util/version_extensions.h"
#include "model/players/players_manager.h"

void AboutScript::start() {
    QString version = Settings::displayVersion();
    if (Settings::debug())
        version += " (" + VersionExtensions::GetVersionString(Settings::version(), true) + ')';
    // The mark is replaced before toUpper(), which would turn {x} into {X} and leave it unmatched;
    // the debug suffix is upper-cased as well.
    versionText->setText(translate("Version").replace("{x}", version).toUpper());
}

void NotificationsScript::start() {
    addressText->setText(Settings::ContactEmail());
}

void NotificationsScript::EnvoiMail() {
    Log::Info("ENVOI MAIL");
    GameManager::playersManager->SendEmailToContact();
}

void OpenFacebookPageBehaviour::start() {
    object()->setVisible(!Settings::Facebook::pageUrl().isEmpty());
}

void OpenFacebookPageBehaviour::OnButtonPressed() {
    GameManager::instance()->OpenUrl(Settings::Facebook::pageUrl());
}
