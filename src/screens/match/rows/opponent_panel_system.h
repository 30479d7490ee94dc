#pragma once

#include "screens/match/rows/row_system.h"

// The skins of a list of possible opponents; see OpponentSkins.qml.
class OpponentPanelSkinBehaviour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, showCountry, true)
    SCENE_REF(RowSkin, playableSkin)
    SCENE_REF(RowSkin, unplayableSkin)
};

// The widgets of the row of a possible opponent; see OpponentRow.qml.
class OpponentPanelBehaviour : public PlayerRowBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, playerName)
    SCENE_REF(Button, bubblePanel)
    SCENE_REF(Image, bubbleIcon)
    SCENE_REF(Button, playPanel)
    SCENE_REF(QQuickItem, alreadyChallengedPanel)
    VIEW_PROPERTY(bool, invitable, setInvitable, false)
};

// Builds the rows of the friend list and of the affinity list.
class OpponentPanelSystem : public RowSystem<OpponentPanelBehaviour, OpponentPanelSkinBehaviour> {
public:
    // An opponent who is not `primary` has been challenged already.
    static void Instantiate(QQmlComponent* prefab, QQuickItem* parent, const PlayerPtr& opponent, bool primary,
                            const Action& gameAction, const Action& messengerAction);
};
