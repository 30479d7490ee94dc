/*
 * Fills the avatar map from the packaged files and looks icons up by id.
 */
#include "core/app/resources_manager.h"

#include "platform/data/resources.h"

void ResourcesManager::awake() {
    avatarIconDict["0"] = avatarAnonyme;
    for (const QString& id : Resources::list("art/avatars"))
        avatarIconDict[id] = Sprite::packaged("art/avatars/" + id);
}

// An unknown id gives the anonymous avatar, or an empty sprite when `returnull` is set.
Sprite ResourcesManager::GetAvatarIcon(const QString& avatarId, bool returnull) const {
    return avatarIconDict.value(avatarId, returnull ? Sprite() : avatarAnonyme);
}
