/*
 * Reads commands from standard input and answers each with one flushed line of JSON, until the
 * input ends or the game sets an exit status, which then becomes the program's own.
 */
#include "drive/commands.h"
#include "drive/driver.h"
#include "launcher/game.h"
#include "launcher/options.h"
#include "platform/device/application.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    Driver::prepareProcess();
    const QGuiApplication application(argc, argv);
    Game game(parseOptions(QCoreApplication::arguments()));
    Driver driver(game.stage());

    for (std::string line; !Application::exitStatus() && std::getline(std::cin, line);)
        std::cout << writeJson(runCommand(driver, QString::fromStdString(line))).toStdString() << std::endl;
    return Application::exitStatus().value_or(EXIT_SUCCESS);
}
