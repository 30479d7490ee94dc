#pragma once

#include <QString>

// A file of the source tree.
QString sourcePath(const QString& relative);
// A file of the build folder.
QString buildPath(const QString& relative);
// A file that the build rendered.
QString mediaPath(const QString& relative);

// Where the loader finds a library that this process has already loaded; empty if it has not.
QString loadedLibraryPath(const char* soname);

// Throws when the file cannot be read.
QByteArray readFile(const QString& file);
