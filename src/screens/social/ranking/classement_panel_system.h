#pragma once

#include "screens/match/rows/opponent_panel_system.h"

// The widgets of a ranking row; see RankingRow.qml.
class ClassementPanelBehaviour : public PlayerRowBehaviour {
    Q_OBJECT
    QML_ELEMENT
    // The whole row.
    SCENE_REF(Button, button)
    SCENE_REF(Label, playerName)
    SCENE_OPTIONAL_REF(Label, rating)
    SCENE_REF(Image, progression)
    // The play mark or the already-challenged mark.
    SCENE_REF(Image, jouable)
    VIEW_PROPERTY(int, rang, setRang, 0)
    VIEW_PROPERTY(bool, mine, setMine, false)

public:
    // A mark without a sprite is hidden.
    void showStanding(const PlayerPtr& player, const Sprite& arrow, const Sprite& mark, const QColor& markColor,
                      bool showCountry = true);
};

// The skins of a ranking made by ClassementPanelSystem.
class ClassementPanelSkinBehaviour : public OpponentPanelSkinBehaviour {
    Q_OBJECT
    QML_ELEMENT
};

// Builds ranking rows one by one. The ranking screen is too long for that, and recycles its rows instead.
class ClassementPanelSystem : public RowSystem<ClassementPanelBehaviour, ClassementPanelSkinBehaviour> {
public:
    // Only a `primary` row can be tapped. A ranking row has no chat button.
    static void Instantiate(QQmlComponent* prefab, QQuickItem* parent, const PlayerPtr& player, bool primary,
                            const Action& gameAction, const Action& messengerAction, const Sprite& progression,
                            const Sprite& playability, const QColor& playabilityColor);
};
