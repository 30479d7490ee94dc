#pragma once

#include "platform/time/event.h"

// The sound output. Without a usable sound library or a device it plays into the void: clips keep their length, which
// is read from their data, and follow the game clock, so that the game plays on silent. Why is said once on the
// console, where the debug log goes too.
class Mixer {
public:
    // Raised with whether the device opened, once that is known and the application is not in the background, so that
    // clips asked to play before then can start.
    static inline Event<bool> opened;
    // The last moment to free what the mixer decoded.
    static inline Event<> closing;

    // Until openAhead(), nothing opens the device in the background. The game holds it while its first screen is
    // made: loading the library takes the dynamic loader's lock, which that screen needs for its own plugins.
    static void hold();
    // Ends any hold, and starts loading the library and opening the device on another thread: finding that there is
    // no device can take longer than a first frame.
    static void openAhead();
    // Like openAhead(), unless held.
    static void openSoon();
    // Opens at once, or waits for the other thread; false when the game is to be silent.
    static bool open();
    static bool isOpen();
    // Before the first try, or while the other thread is at it: a clip asked to play waits.
    static bool mayOpen();
    static void close();

    // Silences what is playing while the application is in the background.
    static void suspend(bool suspended);
};
