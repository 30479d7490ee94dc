#pragma once

#include "platform/data/json.h"

// A YAML document as JSON in which every scalar is a string. Nothing for malformed text.
std::optional<Json> parseYaml(const QString& text);
