#pragma once

#include "core/config/parameters.h"

#include <optional>

// Reads the packaged project parameters, once.
class ProjectParameters {
public:
    // Unreadable parameters end the run (Application::fail) and read as empty meanwhile.
    static const Parameters& GetParameters();

    // Nothing for a malformed text, a value of the wrong kind, or missing version texts.
    static std::optional<Parameters> parse(const QString& yaml, const QString& version);
};
