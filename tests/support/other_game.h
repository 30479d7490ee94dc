#pragma once

#include "platform/data/json.h"

#include <QProcess>

// The game in a process of its own, driven by the driver's command lines: a second player, or an earlier run.
class OtherGame {
public:
    // With an error file, what the game writes on standard error goes there.
    OtherGame(const QString& serverUrl, const QString& dataDir, const QStringList& arguments = {},
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
              const QString& errorFile = {});
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;
    // Quits normally, unless it was killed.
    ~OtherGame();

    Json send(const QString& command);
    // Throws on the first command that fails.
    void run(const QStringList& commands);
    // The texts of the visible items of that name.
    QStringList texts(const QString& name);

    void registerAccount(const QString& email, const QString& password = "popcorn");
    void kill();
    qint64 processId() const { return _process.processId(); }

private:
    QProcess _process;
};
