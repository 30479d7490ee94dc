/*
 * Turns relative names into full paths under the source, build and media folders, and deals with
 * the shared libraries that the loader finds.
 */
#include "support/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>

#include <dlfcn.h>
#include <link.h>

QString sourcePath(const QString& relative) {
    return SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative) {
    return QCoreApplication::applicationDirPath() + '/' + relative;
}

QString mediaPath(const QString& relative) {
    return MEDIA_DIR "/" + relative;
}

QByteArray readFile(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + file.toStdString());
    return input.readAll();
}

QString loadedLibraryPath(const char* soname) {
    link_map* map = nullptr;
    // With RTLD_NOLOAD nothing gets loaded: the handle is null unless the library is already in
    // the process.
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    return handle && dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 ? QString(map->l_name) : QString();
}

QProcessEnvironment withStandInLibrary(const QString& folder, const char* soname, const QString& standIn) {
    QDir().mkpath(folder);
    const QString file = folder + '/' + soname;
    // QFile::copy does not overwrite, so a second copy to the same folder and soname throws.
    if (!(standIn.isEmpty() ? QFile(file).open(QIODevice::WriteOnly) : QFile::copy(standIn, file)))
        throw std::runtime_error("Cannot make " + file.toStdString());
    auto environment = QProcessEnvironment::systemEnvironment();
    // Replaces any search path inherited from this process, in the returned environment only.
    environment.insert("LD_LIBRARY_PATH", folder);
    return environment;
}
