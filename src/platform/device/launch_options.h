#pragma once

#include <QSize>
#include <QString>

// What a phone and its build would supply, given on the command line.
struct LaunchOptions {
    // Protocol and host of both servers, such as "http://127.0.0.1:8765"; empty for the packaged ones.
    QString server;
    // All local data goes there, and the keyring is left alone.
    QString dataDir;
    QSize size{432, 768};
    // The debug switch and the Dev environment.
    bool debug = false;
    bool editorial = false;

    // Those of this run; set before the first scene loads.
    static LaunchOptions& current() {
        static LaunchOptions options;
        return options;
    }
};
