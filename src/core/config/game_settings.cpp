/*
 * Turns the settings asset into a GameSettings, or into nothing when the version or environment
 * cannot be read.
 */
#include "core/config/game_settings.h"

#include "core/util/utils.h"
#include "core/util/version_extensions.h"

std::optional<GameSettings> GameSettings::read(const Json& asset) {
    const auto text = [&](const char* key) {
        const Json* value = member(asset, key);
        return value ? textOf(*value) : QString();
    };
    const auto version = VersionExtensions::Parse(text("version"));
    if (!version)
        return {};

    GameSettings settings;
    settings.version = *version;
    // A missing value, like any text other than "true" in some letter case, leaves debug off.
    settings.debug = text("debug").toLower() == "true";
    // Missing or non-numeric text gives 0.
    settings.project = text("project").toInt();
    try {
        settings.env = Utils::ParseEnum<Env>(text("environment"));
    } catch (const std::invalid_argument&) {
        return {};
    }
    return settings;
}
