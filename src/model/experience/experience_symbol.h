#pragma once

#include "platform/ui/sprite.h"

#include <QColor>

// One star of a row of experience symbols.
struct ExperienceSymbol {
    Q_GADGET
    Q_PROPERTY(Sprite sprite MEMBER sprite)
    Q_PROPERTY(double unearned MEMBER unearned)
    Q_PROPERTY(Sprite emptySprite MEMBER emptySprite)
    Q_PROPERTY(QColor emptyColor MEMBER emptyColor)

public:
    // What is drawn over the earned part.
    Sprite sprite;
    // The part that is still to be earned: 0 for a full star, 1 for an empty one.
    double unearned = 0;
    // What is drawn over that part.
    Sprite emptySprite;
    QColor emptyColor;

    bool operator==(const ExperienceSymbol&) const = default;
};
