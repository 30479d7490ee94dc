/*
 * Drives another process by lines of text: send() writes one command on its standard input and
 * blocks until one line of JSON comes back, so commands and answers stay in step. The other calls
 * that talk to the process go through send(), and run() turns an answer that is not ok into an
 * exception.
 */
#include "support/other_game.h"

#include "support/paths.h"
#include "support/tutorials.h"

#include <gtest/gtest.h>

OtherGame::OtherGame(const QString& serverUrl, const QString& dataDir, const QStringList& arguments,
                     const QProcessEnvironment& environment, const QString& errorFile) {
    // Done before the start, as the process is given this same folder for its data.
    markTutorialsSeen(dataDir);
    _process.setProcessEnvironment(environment);
    if (errorFile.isEmpty())
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        _process.setStandardErrorFile(errorFile);
    _process.start(buildPath("leitmotif-drive"),
                   QStringList{"--server", serverUrl, "--data-dir", dataDir, "--size", "360x640"} + arguments);
}

OtherGame::~OtherGame() {
    if (_process.state() == QProcess::NotRunning)
        return;
    // The end of its input is what tells the process to quit. After kill() this is not reached, so
    // no exit code is expected of it.
    _process.closeWriteChannel();
    EXPECT_TRUE(_process.waitForFinished(60'000));
    EXPECT_EQ(_process.exitCode(), 0);
}

Json OtherGame::send(const QString& command) {
    _process.write(command.toUtf8() + '\n');
    // Only a whole line is an answer; the 300 seconds start again whenever a piece of one arrives.
    while (!_process.canReadLine())
        if (!_process.waitForReadyRead(300'000))
            throw std::runtime_error("The other game did not answer: " + command.toStdString());
    return parseJson(_process.readLine()).value();
}

void OtherGame::run(const QStringList& commands) {
    for (const QString& command : commands)
        if (const Json answer = send(command); answer.at("ok") != true)
            throw std::runtime_error("The other game failed at " + command.toStdString() + ": " + answer.dump());
}

QStringList OtherGame::texts(const QString& name) {
    QStringList found;
    for (const Json seen = send("see"); const Json& item : seen.at("items"))
        if (textOf(item.at("name")) == name)
            found.append(textOf(item.at("text")));
    return found;
}

void OtherGame::registerAccount(const QString& email, const QString& password) {
    run({"until AccountLogin", "tap AccountLogin", "tap AccountRegistration", "type registrationEmail " + email,
         "type registrationPassword " + password, "tap ValidateRegistration", "until popup", "wait 0.8",
         "tap firstButton", "until Lobby", "wait 1"});
}

void OtherGame::kill() {
    _process.kill();
    // Waits, so that the destructor finds the process no longer running.
    _process.waitForFinished();
}
