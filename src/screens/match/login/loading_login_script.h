/*
 * Declares a login screen made of panels, of which openPanel shows one at a time. The buttons
 * either just swap panels or start a request, whose answer returns through an event. What has to
 * outlive one showing is static: the panel to open next, whether a login has succeeded, and
 * Facebook's report. The rest starts afresh with each component.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

// The login screen. Its first showing also finishes start-up and tries the stored credentials.
class LoadingLoginScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, menuPanel)
    SCENE_REF(QQuickItem, menuAccountPanel)
    SCENE_REF(QQuickItem, menuVelmoraAccountPanel)
    SCENE_REF(Label, popupFBText)
    SCENE_REF(QQuickItem, accountLoginPanel)
    SCENE_REF(InputField, loginEmail)
    SCENE_REF(InputField, loginPassword)
    SCENE_REF(QQuickItem, accountPasswordPanel)
    SCENE_REF(InputField, passwordForgottenEmail)
    SCENE_REF(QQuickItem, accountRegistrationPanel)
    SCENE_REF(InputField, registrationEmail)
    SCENE_REF(InputField, registrationPassword)
    SCENE_REF(QQuickItem, accountTermsPanel)
    SCENE_REF(Label, termsText)
    SCENE_REF(QQuickItem, actionPanel)
    SCENE_REF(QQuickItem, tutoButtonPanel)
    SCENE_REF(QQuickItem, darkPanel)
    SCENE_REF(QQuickItem, spotsPanel)
    SCENE_VALUE(QString, music, {})

public:
    // start() uses these values as indices into its array of panels, so a new one needs its place
    // there too.
    enum class Panel { Menu, AccountLogin, AccountRegistration };

    // The panel of the next showing only.
    static inline Panel showPanel = Panel::Menu;
    // No login has succeeded yet in this run.
    static inline bool firstTimeLogin = true;

    Q_INVOKABLE void FacebookLogin();
    Q_INVOKABLE void GuestLogin();

    Q_INVOKABLE void AccountLogin() { openPanel(accountLoginPanel); }
    Q_INVOKABLE void ValidateLogin() { logIn(*loginEmail, *loginPassword, false); }
    Q_INVOKABLE void CloseLogin() { openPanel(menuPanel); }

    Q_INVOKABLE void AccountPassword() { openPanel(accountPasswordPanel); }
    Q_INVOKABLE void ValidatePassword();

    Q_INVOKABLE void AccountRegistration() { openPanel(accountRegistrationPanel); }
    Q_INVOKABLE void ValidateRegistration() { logIn(*registrationEmail, *registrationPassword, true); }
    // Goes back to the login panel, not to the menu as CloseLogin does.
    Q_INVOKABLE void CloseRegistration() { openPanel(accountLoginPanel); }

    Q_INVOKABLE void AccountTerms();
    Q_INVOKABLE void CloseTerms();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void onFacebookInitialized(bool usable);
    void beginLogin();
    void loadTerms();

    void openPanel(QQuickItem* panel);
    void load();
    void unload();

    // The inscription flag tells a registration from a login; it is passed on with the
    // credentials.
    void logIn(const InputField& email, const InputField& password, bool inscription);
    void rejectInput(const QString& messageKey);
    void onCnxPassOublie(int code);

    void finishLogin(int code);
    void onError();
    Routine welcome();
    void exitLogin();
    void openEdito();

    // Whether Facebook is usable, once it has reported.
    static inline std::optional<bool> _facebookInitializedValue;

    // Null until start() opens the first panel.
    QQuickItem* _currentPanel = nullptr;
    // The tutorial asked to open, automatically or not, and waits for the buttons.
    std::optional<bool> _tutoAutoOpen;
    // Successes so far, compared with loginCompletions(). onError sets it back to zero.
    int _completions = 0;
    // Set once the login is complete, so that further success events do not leave the screen
    // twice.
    bool _loggedIn = false;
};
