#pragma once

#include "screens/match/rules/text_page_script.h"

// The terms of use.
class TermsScript : public TextPageScript {
    Q_OBJECT
    QML_ELEMENT

public:
    TermsScript() { prefix = "cgu_"; }
};

// The privacy policy.
class ConfidentialiteScript : public TextPageScript {
    Q_OBJECT
    QML_ELEMENT

public:
    ConfidentialiteScript() { prefix = "confidentialite_"; }
};

// Shows the game's version.
class AboutScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, versionText)

protected:
    void start() override;
};

// The contact screen: our address, and a mail to it.
class NotificationsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, addressText)

public:
    Q_INVOKABLE void EnvoiMail();

protected:
    void start() override;
};

// Makes its button open the game's Facebook page, or hides it when there is none.
class OpenFacebookPageBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonPressed();

protected:
    void start() override;
};
