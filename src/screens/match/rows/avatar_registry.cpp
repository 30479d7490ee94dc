/*
 * Maps each player to one image and refreshes it from a single avatar listener, which starts with
 * the first image and ends in clear().
 */
#include "screens/match/rows/avatar_registry.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/players/players_manager.h"

void AvatarRegistry::show(const PlayerPtr& player, Image* image) {
    if (_images.isEmpty())
        GameManager::playersManager->OnAvatarChanged.add(_listening,
                                                         [this](const PlayerPtr& changed) { changeAvatar(changed); });
    image->setSprite(player->getAvatarSprite());
    // A destroyed image reads as null here, so its player can be given a new one.
    if (_images.value(player.get()))
        Log::Warn("Player", "{0} already has an avatar on this screen.", player->DisplayName());
    else
        _images.insert(player.get(), image);
}

void AvatarRegistry::clear() {
    _images.clear();
    _listening.endLifetime();
}

void AvatarRegistry::changeAvatar(const PlayerPtr& player) {
    if (Image* image = _images.value(player.get()))
        image->setSprite(player->getAvatarSprite());
}
