/*
 * Writes versions as dotted text and reads them back.
 */
#include "core/util/version_extensions.h"

QString VersionExtensions::GetVersionString(const QVersionNumber& version, bool withRevision) {
    return QVersionNumber(version.segments().mid(0, withRevision ? 4 : 3)).toString();
}

std::optional<QVersionNumber> VersionExtensions::Parse(const QString& text) {
    QList<int> parts;
    for (const QString& part : text.split('.')) {
        bool ok = false;
        parts << part.toInt(&ok);
        // An empty part is no number, so "1..2" and "" are refused.
        if (!ok || parts.last() < 0)
            return {};
    }
    if (parts.size() < 2 || parts.size() > 4)
        return {};
    return QVersionNumber(parts);
}
