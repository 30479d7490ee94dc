/*
 * Serves packaged files through an index that maps each path without its extension to its Qt
 * resource file. Every lookup goes through that index, which the first call builds.
 */
#include "platform/data/resources.h"

#include <QMap>
#include <QResource>

// The bundle made by cmake/assets.cmake.
extern "C" const uchar packagedAssets[];

namespace {

// Resource files by path. Only what is listed here can be reached, whatever a server names.
const QMap<QString, QString>& files() {
    static const auto index = [] {
        // The bundle has to be registered before index.txt can be read from it.
        QResource::registerResource(packagedAssets);
        const QString root = ":/assets/";
        QMap<QString, QString> found;
        const QString list = QString::fromUtf8(QResource(root + "index.txt").uncompressedData());
        for (const QString& file : list.split('\n', Qt::SkipEmptyParts))
            found[file.left(file.lastIndexOf('.'))] = root + file;
        return found;
    }();
    return index;
}

} // namespace

QString Resources::locate(const QString& path) {
    return files().value(path);
}

std::optional<QByteArray> Resources::bytes(const QString& path) {
    const QString file = locate(path);
    if (file.isEmpty())
        return std::nullopt;
    return QResource(file).uncompressedData();
}

std::optional<QString> Resources::text(const QString& path) {
    const auto data = bytes(path);
    return data ? std::optional(QString::fromUtf8(*data)) : std::nullopt;
}

QStringList Resources::list(const QString& folder) {
    const QString prefix = folder + '/';
    QStringList names;
    // Keys are sorted, so those sharing a prefix stand together and the walk can stop at the first
    // that differs. For "flags" the prefix "flags/" passes over "flagship/a", and names with a
    // further slash belong to subfolders.
    for (auto it = files().lowerBound(prefix); it != files().end() && it.key().startsWith(prefix); ++it)
        if (const QString name = it.key().mid(prefix.size()); !name.contains('/'))
            names.append(name);
    return names;
}
