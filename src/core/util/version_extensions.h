#pragma once

#include <QVersionNumber>

#include <optional>

// Versions as texts: major, minor, build and revision.
class VersionExtensions {
public:
    static QString GetVersionString(const QVersionNumber& version, bool withRevision = false);
    // Two to four numbers separated by dots.
    static std::optional<QVersionNumber> Parse(const QString& text);
};
