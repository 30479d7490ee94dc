#pragma once

#include "model/records.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The colours of one kind of row. A screen's skin set holds one for each kind.
class RowSkin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, backgroundColor, {})
    SCENE_VALUE(QColor, closeColor, {})
};

// The widgets that every row about a player has. RowAvatar.qml supplies those of the avatar.
class PlayerRowBehaviour : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    // Anything with a `color`, such as a Card.
    SCENE_REF(QQuickItem, backgroundImage)
    SCENE_REF(Image, avatarIcon)
    SCENE_REF(Button, avatarDetail)
    SCENE_REF(Image, countryFlag)
    SCENE_REF(Label, countryCode)

public:
    void applySkin(const RowSkin& skin) { backgroundImage->setProperty("color", skin.backgroundColor); }
    // Everything but the avatar's picture, which belongs to an AvatarRegistry. A tap on it opens the affinity duel.
    void showIdentity(const PlayerPtr& player, Label* name, bool showCountry = true);
};
