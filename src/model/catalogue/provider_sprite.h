#pragma once

#include "model/catalogue/catalogue_types.h"
#include "platform/ui/sprite.h"

// One row of a screen's table of provider icons.
struct ProviderSprite {
    ProviderType provider = ProviderType::None;
    Sprite icon;
};
