#pragma once

#include "core/config/env.h"
#include "core/config/scriptable_singleton.h"

#include <QVersionNumber>

// The settings asset that identifies a build. Features read it through Settings.
struct GameSettings : ScriptableSingleton<GameSettings> {
    static constexpr auto assetName = "GameSettings";
    static std::optional<GameSettings> read(const Json& asset);

    QVersionNumber version;
    bool debug = false;
    Env env = Env::Prod;
    // The kind of product: 0 or 1.
    int project = 0;
};
