/*
 * Keeps no login state of its own: setButtons() reads it from the players manager at the start and
 * again after a successful login.
 */
#pragma once

#include "core/ui/tweens/pulse_tween.h"
#include "platform/ui/button.h"

// How I am logged in, and the ways to change that.
class SettingsProfileScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, darkPanel)
    SCENE_REF(Button, birthDateButton)
    SCENE_REF(PulseTween, birthDatePulse)
    SCENE_REF(QQuickItem, birthDateCatchPhrase)
    SCENE_REF(Button, editProfileButton)
    SCENE_REF(QQuickItem, facebookPanel)
    SCENE_REF(QQuickItem, popupFBText)
    SCENE_REF(QQuickItem, loginAccountButton)
    SCENE_REF(QQuickItem, loginVelmoraAccountButton)
    SCENE_REF(QQuickItem, logoutButton)

public:
    Q_INVOKABLE void LoginFacebook();
    Q_INVOKABLE void LoginAccount();
    // The scene changes only once the logout reports that it is done; otherwise this screen stays
    // as it is.
    Q_INVOKABLE void Logout();
    Q_INVOKABLE void Notification();
    Q_INVOKABLE void GoFavorites();

protected:
    void onEnable() override;
    void start() override;

private:
    void setButtons();
    // Only code 0 counts as a login.
    void onLogin(int code);
};
