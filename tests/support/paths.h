#pragma once

#include <QProcessEnvironment>
#include <QString>

// A file of the source tree.
QString sourcePath(const QString& relative);
// A file of the build folder.
QString buildPath(const QString& relative);
// A file that the build rendered.
QString mediaPath(const QString& relative);

// Where the loader finds a library that this process has already loaded; empty if it has not.
QString loadedLibraryPath(const char* soname);

// This process's environment, in which the loader finds a stand-in first under that soname: a copy of the given
// library, or an empty file. The stand-in is made in `folder`.
QProcessEnvironment withStandInLibrary(const QString& folder, const char* soname, const QString& standIn);

// Throws when the file cannot be read.
QByteArray readFile(const QString& file);
