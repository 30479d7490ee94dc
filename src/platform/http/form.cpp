/*
 * Builds the content type and body of a post from one ordered list of fields. The boundary doubles
 * as the switch between formats: while it is empty both are URL-encoded, and the first file sets
 * it. Since every file draws a new one, contentType() and body() belong together only with no
 * addFile() between them.
 */
#include "platform/http/form.h"

#include <QUrl>
#include <QUuid>

namespace {

// A quote or line break in a name would end the quoted value early, so a"b goes out as "a%22b".
QByteArray quoted(QString text) {
    return '"' + text.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A").toUtf8() + '"';
}

} // namespace

QString escapeUrl(const QString& text) {
    // A real plus is already "%2B" when spaces are replaced, so "a +b" gives "a+%2Bb".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ").replace(' ', '+'));
}

void Form::setField(const QString& name, const QString& value) {
    // With duplicates from addField(), only the first field of that name changes.
    if (const auto field = std::ranges::find(_fields, name, &Field::name); field != _fields.end())
        field->value = value.toUtf8();
    else
        addField(name, value);
}

void Form::addField(const QString& name, const QString& value) {
    _fields.push_back({name, value.toUtf8(), {}, {}});
}

void Form::addFile(const QString& name, const QByteArray& contents, const QString& fileName, const QString& mimeType) {
    _fields.push_back({name, contents, fileName.isEmpty() ? name + ".dat" : fileName,
                       mimeType.isEmpty() ? "application/octet-stream" : mimeType});
    _boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
}

QByteArray Form::contentType() const {
    if (_boundary.isEmpty())
        return "application/x-www-form-urlencoded";
    return "multipart/form-data; boundary=" + _boundary;
}

QByteArray Form::body() const {
    if (_boundary.isEmpty()) {
        QStringList pairs;
        for (const Field& field : _fields)
            pairs.append(escapeUrl(field.name) + '=' + escapeUrl(QString::fromUtf8(field.value)));
        return pairs.join('&').toLatin1();
    }
    QByteArray body;
    for (const Field& field : _fields) {
        body += "--" + _boundary + "\r\nContent-Disposition: form-data; name=" + quoted(field.name);
        if (!field.fileName.isEmpty())
            body += "; filename=" + quoted(field.fileName) + "\r\nContent-Type: " + field.mimeType.toUtf8();
        // The empty line ends the part's head; the last line break belongs to the boundary that
        // follows, not to the value.
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    return body + "--" + _boundary + "--\r\n";
}
