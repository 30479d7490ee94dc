#pragma once

#include "model/records.h"
#include "platform/time/event.h"
#include "platform/ui/image.h"

#include <QHash>
#include <QPointer>

// Keeps images on their players' avatars, which may be downloaded long after the images were made.
class AvatarRegistry {
public:
    // Shows the avatar now and whenever it changes. A player has one image: a second one is only filled once.
    void show(const PlayerPtr& player, Image* image);
    void clear();

private:
    void changeAvatar(const PlayerPtr& player);

    QHash<const Player*, QPointer<Image>> _images;
    Lifetime _listening;
};
