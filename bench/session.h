#pragma once

#include "drive/driver.h"
#include "launcher/game.h"
#include "support/relay.h"

struct Bench;

// The game in this process, logged in and in the lobby, with every frame drawn and timed.
class Session {
public:
    struct Frame {
        QString scene;
        // Whether this frame loaded that scene.
        bool first;
        // Input, events, the game's frame and the drawing; not the wait for the network.
        double milliseconds;
    };

    explicit Session(const Bench& bench);

    // The frames that pass during an action.
    QList<Frame> record(const std::function<void()>& action);
    // Opens a scene without a tap, and lets it settle.
    void visit(const QString& scene);

    Relay relay;
    Game game;
    Driver driver{game.stage()};
    // Since the start.
    QList<Frame> frames;
};
