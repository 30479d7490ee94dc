#pragma once

#include "platform/ui/sprite.h"

// Gives the flag of a country or of a language, by upper-case code.
class IFlagManager {
public:
    virtual ~IFlagManager() = default;
    virtual Sprite GetFlagSprite(const QString& code) const = 0;
};
