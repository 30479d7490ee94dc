#pragma once

#include "platform/device/launch_options.h"
#include "platform/scene/stage.h"

// The whole game, put together and about to load its boot scene.
class Game {
public:
    explicit Game(const LaunchOptions& options);

    // For a run that a person watches. It only adds to the length of a test.
    void compileScenesAhead();

    Stage& stage() { return _stage; }

private:
    Stage _stage;
};
