#include "screens/social/profile/toggle_optin_behaviour.h"

#include "model/players/players_manager.h"

void ToggleOptinBehaviour::onEnable() {
    listen(toggle->onValueChanged, [this] { OnTogglePressed(); });
    // A login request clears the opt-in; when a refused one brings the form back, what the switch shows still holds.
    if (std::exchange(_shown, true))
        OnTogglePressed();
    else
        toggle->setIsOn(PlayersManager::optin);
}

void ToggleOptinBehaviour::OnTogglePressed() {
    PlayersManager::optin = toggle->isOn();
}
