#pragma once

#include "platform/time/event.h"

#include <QString>

// The running application as the system sees it.
class Application {
public:
    // Only http, https and mailto addresses; any other is logged and dropped.
    static void openUrl(const QString& url);
    // Replaces the system's browser and mail composer.
    static void setUrlOpener(std::function<void(const QString&)> opener);

    static void setFullScreen(bool fullScreen);
    // Shown in the window title; below 1 clears it.
    static void setBadge(int count);
    // Gives back what nothing refers to any more.
    static void releaseUnusedAssets();
    // Tells this build of the program from any other: the linker's build id. Empty when it has none.
    static QByteArray buildId();

    // Ends the run at the end of the frame.
    static void quit();
    // Ends the run because it cannot go on: writes the reason and leaves a failure status.
    static void fail(const QString& reason);
    // The exit status, once quit() or fail() was called.
    static std::optional<int> exitStatus();
};
