#pragma once

#include "platform/data/json.h"

// Applies the server's settings file to Settings, key by key in a fixed order. A value that cannot be read throws
// std::invalid_argument: the keys before it stay applied, those after it are left alone.
class SettingsManager {
public:
    static void ReplaceSettings(const QString& jsonString);
    static void ReplaceSettings(const char* jsonString) { ReplaceSettings(QString(jsonString)); }
    static void ReplaceSettings(const Json& dict);
};
