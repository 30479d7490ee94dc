#pragma once

#include "core/app/resources_manager.h"

// One of the shared sprites; null while there is no ResourcesManager.
inline Sprite sharedSprite(const Sprite ResourcesManager::*sprite) {
    const ResourcesManager* resources = ResourcesManager::instance();
    return resources ? resources->*sprite : Sprite();
}
