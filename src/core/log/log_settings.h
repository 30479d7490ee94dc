#pragma once

#include "core/config/scriptable_singleton.h"

struct LogTag {
    QString tag;
    bool enabled = true;
};

// The settings asset that mutes log tags.
struct LogSettings : ScriptableSingleton<LogSettings> {
    static constexpr auto assetName = "LogSettings";
    static std::optional<LogSettings> read(const Json& asset);

    QList<LogTag> logTags;
};
