#include "support/paths.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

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
