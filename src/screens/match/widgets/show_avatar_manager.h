#pragma once

#include "core/app/mono_singleton.h"
#include "model/records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// What a tap on an avatar does: it opens the affinity duel with that player, or enlarges his picture.
// Only a scene that enlarges pictures has to carry one; see AvatarZoom.qml.
class ShowAvatarManager : public Component, public MonoSingleton<ShowAvatarManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, canvas)
    SCENE_REF(Image, avatarImage)

public:
    static void Open(const PlayerPtr& player, bool openAffinity);
    // Makes the button show the loader and call Open().
    static void bind(Button* button, const PlayerPtr& player, bool openAffinity);
    Q_INVOKABLE void Close();

protected:
    void start() override;

private:
    void enlarge(const PlayerPtr& player);
    void show();

    Sprite _defaultSprite;
    PlayerPtr _player;
    Subscription _download;
};
