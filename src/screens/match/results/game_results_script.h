#pragma once

#include "platform/ui/sprite.h"

// The results of a match, question by question.
class GameResultsScript {
public:
    // Set by the track sheet before it leaves for the partner's sign-in.
    static inline bool fromDeezer = false;
    static inline Sprite posterBeforeDeezer;
};
