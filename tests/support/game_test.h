#pragma once

#include "launcher/game.h"
#include "support/stage_test.h"

// The real game, started by the test once it has set `options` and filled the stores as it likes.
class GameFixture : public FixtureBase {
protected:
    GameFixture();

    // Puts the game together; nothing runs until the driver steps.
    void launch();
    // Replaces the scenes with blank ones, so that no screen sends or shows anything.
    static void blankScenesBut(const QString& kept = {});

    std::optional<Game> game;
    std::optional<Driver> driver;
};

// The game without its screens: every manager is there, but each scene is blank, so nothing is sent by itself.
class GameTest : public GameFixture {
protected:
    // Runs until the (blank) login scene is active.
    void boot();
};
