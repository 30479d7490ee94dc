#include "support/paths.h"

#include <QCoreApplication>

QString sourcePath(const QString& relative) {
    return SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative) {
    return QCoreApplication::applicationDirPath() + '/' + relative;
}
