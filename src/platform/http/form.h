#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The body of a post. Fields keep their order; with a file among them the form is sent as multipart.
class Form {
public:
    // Replaces the value of a text field in place, or appends the field.
    void setField(const QString& name, const QString& value);
    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QByteArray& contents, const QString& fileName = {},
                 const QString& mimeType = {});

    bool isEmpty() const { return _fields.empty(); }
    QByteArray contentType() const;
    QByteArray body() const;

private:
    struct Field {
        QString name;
        QByteArray value;
        QString fileName;
        QString mimeType;
    };

    std::vector<Field> _fields;
    QByteArray _boundary;
};

// Percent-encodes the UTF-8 bytes of a text; a space becomes "+".
QString escapeUrl(const QString& text);
