/*
 * Shows the buttons that fit the present login and leads to the logins, the logout and other
 * scenes. A Facebook login covers the screen with darkPanel until onLogin() or an error popup
 * uncovers it, while an account login goes through the LoadingLogin scene.
 */
#include "screens/social/profile/settings_profile_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/ui/popup/error_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "screens/match/login/loading_login_script.h"
#include "screens/match/rows/player_display.h"
#include "screens/music/library/music_script.h"

namespace {

constexpr float UncoverDelay = 0.2F;

} // namespace

void SettingsProfileScript::onEnable() {
    listen(GameManager::playersManager->OnConnexionManuelle, &SettingsProfileScript::onLogin);
    // A login that fails on the way gets no answer, and the cover hides the way back.
    listen(ErrorManager::OnOpen, [this] { darkPanel->setVisible(false); });
}

void SettingsProfileScript::start() {
    darkPanel->setVisible(false);
    birthDatePulse->Init(false);
    setButtons();
}

void SettingsProfileScript::setButtons() {
    const bool partnerEdition = Settings::segmentId() == "velmora";
    const bool facebook = GameManager::playersManager->IsLoggedFacebook();
    // An account that has linked Facebook is still an account: its name, password and birth date are its own.
    const bool facebookOnly = facebook && !GameManager::playersManager->moi->IsConnecteKS();
    const bool logged = isLogged();
    popupFBText->setVisible(partnerEdition);
    facebookPanel->setVisible(!facebook);
    loginAccountButton->setVisible(!logged && !partnerEdition);
    loginVelmoraAccountButton->setVisible(!logged && partnerEdition);
    logoutButton->setVisible(logged);

    // A player who is not logged in and has no date still sees the birth date button, but cannot
    // press it and gets neither the phrase nor the pulse.
    const bool lacksDate = !facebookOnly && !GameManager::playersManager->moi->DateNaiss();
    editProfileButton->setVisible(!facebookOnly);
    editProfileButton->setInteractable(logged);
    birthDateButton->setVisible(lacksDate);
    birthDateButton->setInteractable(logged);
    birthDateCatchPhrase->setVisible(logged && lacksDate);
    if (logged && lacksDate)
        birthDatePulse->Play();
    else
        birthDatePulse->Stop();
}

void SettingsProfileScript::LoginFacebook() {
    darkPanel->setVisible(true);
    GameManager::playersManager->TentativeConnexionManuelle({}, {}, "0", false);
}

void SettingsProfileScript::onLogin(int code) {
    // A refused login leaves the buttons and the lobby's mark as they were; only the cover is
    // lifted, which happens in both cases.
    if (code == 0) {
        setButtons();
        GameManager::cnx->IsLobbyCharge = false;
    }
    invoke("uncover", UncoverDelay, [this] { darkPanel->setVisible(false); });
}

void SettingsProfileScript::LoginAccount() {
    // The choice of panel is static because the scene that uses it is not there yet, so it must be
    // set before the load.
    LoadingLoginScript::showPanel = LoadingLoginScript::Panel::AccountLogin;
    Scenes::Load("LoadingLogin");
}

void SettingsProfileScript::Logout() {
    // The callback captures nothing, so it does not depend on this object still being there when
    // the answer comes.
    GameManager::playersManager->logout([](bool done) {
        if (done)
            Scenes::Load("LoadingLogin");
    });
}

void SettingsProfileScript::Notification() {
    Scenes::Load("Notifications");
}

void SettingsProfileScript::GoFavorites() {
    // Both are static and set before the load, so that the music scene opens afresh on the
    // favourites.
    MusicScript::resetScene = true;
    MusicScript::selectView = MusicScript::ViewType::FavoriteTracks;
    Scenes::Load("Music");
}
