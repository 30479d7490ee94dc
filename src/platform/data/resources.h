#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The files packaged with the game. A path is relative to assets/ and has no extension: "Configuration/Playlists".
// The build adds "translations" (the whole table), "sounds/NAME", "flags/xx" and the fonts.
class Resources {
public:
    static std::optional<QByteArray> bytes(const QString& path);
    static std::optional<QString> text(const QString& path);
    // The names in a folder, sorted.
    static QStringList list(const QString& folder);
    // The Qt resource file behind a path; empty when there is none.
    static QString locate(const QString& path);
};
