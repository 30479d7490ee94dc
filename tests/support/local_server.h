#pragma once

#include "platform/data/json.h"

#include <QProcess>

// The local server, as a process of the test's own, with its data and an overlay of served files under one folder.
class LocalServer {
public:
    explicit LocalServer(QString folder) : _folder(std::move(folder)) {}
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() { stop(); }

    // House players act at once unless the arguments say otherwise. A second start keeps the port and the data.
    void start(const QStringList& arguments = {});
    void stop();
    bool isRunning() const { return _process.state() == QProcess::Running; }
    qint64 processId() const { return _process.processId(); }

    // Such as "http://127.0.0.1:40123".
    QString url() const { return "http://127.0.0.1:" + QString::number(_port); }

    // Serves this in place of a file; empty contents give a 404.
    void overlay(const QString& path, const QByteArray& contents) const;
    // Merges into the settings file that is served.
    void changeSettings(const Json& changes);

private:
    QString _folder;
    QProcess _process;
    Json _settings;
    int _port = 0;
};
