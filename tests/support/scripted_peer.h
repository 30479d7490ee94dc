#pragma once

#include "platform/data/json.h"

#include <QList>
#include <QMap>

#include <memory>

// A server on a real socket that says only what a test scripted. A request that it doesn't expect fails the test, and
// so does an expected one that never comes.
//
// A post to the game server goes by its sub-request codes in order ("15,1,39"); any other request by its path.
class ScriptedPeer {
public:
    struct Request {
        QString name;
        QString method;
        // The path with its query, as sent.
        QString target;
        // Names are in lower case.
        QMap<QString, QString> headers;
        QByteArray body;

        // The form's fields in order, decoded.
        QList<std::pair<QString, QString>> fields() const;
        QString field(const QString& fieldName) const;
        Json batch() const;
    };

    struct Reply {
        Reply(const char* text = "{}") : body(text) {}
        Reply(QByteArray bytes) : body(std::move(bytes)) {}
        static Reply json(const Json& value) { return QByteArray::fromStdString(value.dump()); }
        static Reply failure(int status);
        // Never answers. The driver waits a real second for each of these.
        static Reply silence() { return failure(0); }

        QByteArray body;
        int status = 200;
    };

    ScriptedPeer();
    ~ScriptedPeer();

    // "http://127.0.0.1:PORT"
    QString url() const;

    // Exactly that many requests; replies under one name are given in the order they were scripted.
    void expect(const QString& name, const Reply& reply = {}, int times = 1);
    // Any number of requests, once the expected ones are used up. A name that ends in "*" is a prefix.
    void allow(const QString& name, const Reply& reply = {});

    // What came so far, oldest first: everything, or under one name.
    QList<Request> received(const QString& name = {}) const;
    // Throws when there is none.
    Request last(const QString& name = {}) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
