#pragma once

#include "platform/scene/component.h"
#include "platform/ui/label.h"

// Shows one of the file server's text pages in the player's language; see TextPage.qml.
class TextPageScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, dataText)
    // The file's name up to the language, such as "cgu_".
    SCENE_VALUE(QString, prefix, {})

protected:
    void start() override;
};

// The rules of the game.
class GameRulesScript : public TextPageScript {
    Q_OBJECT
    QML_ELEMENT

public:
    GameRulesScript() { prefix = "regles_"; }
};
