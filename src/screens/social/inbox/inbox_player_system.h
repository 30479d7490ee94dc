#pragma once

#include "screens/match/rows/row_system.h"

// The skins of the inbox's rows.
class InboxPlayerSkinBehaviour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowSkin, unreadMessageSkin)
    SCENE_REF(RowSkin, readMessageSkin)
};

// The widgets of the row of somebody who wrote to me; see InboxRow.qml.
class InboxPlayerBehaviour : public PlayerRowBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, actionButton)
    SCENE_REF(Button, closeButton)
    SCENE_REF(Image, closeIcon)
    SCENE_REF(Label, playerName)
    SCENE_REF(Image, bubbleIcon)
    VIEW_PROPERTY(bool, unread, setUnread, false)
};

// Builds the rows of the inbox.
class InboxPlayerSystem : public RowSystem<InboxPlayerBehaviour, InboxPlayerSkinBehaviour> {
public:
    static void Instantiate(QQmlComponent* prefab, QQuickItem* parent, bool unread, const PlayerPtr& player,
                            const Action& deleteAction, const Action& chatAction);
};
