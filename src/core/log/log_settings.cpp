/*
 * Reads the asset's "logTags" list into tag and switch pairs: an entry without "tag" is dropped,
 * and a missing "enabled" counts as false.
 */
#include "core/log/log_settings.h"

std::optional<LogSettings> LogSettings::read(const Json& asset) {
    LogSettings settings;
    if (const Json* tags = member(asset, "logTags"))
        for (const Json& entry : *tags) {
            const Json* tag = member(entry, "tag");
            const Json* enabled = member(entry, "enabled");
            if (tag)
                settings.logTags.append({textOf(*tag), enabled && textOf(*enabled).toLower() == "true"});
        }
    return settings;
}
