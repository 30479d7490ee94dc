#pragma once

#include "platform/time/event.h"

// The sound output. Without a device it plays into the void, so that clips still decode and keep their length.
class Mixer {
public:
    // The last moment to free what the mixer decoded.
    static inline Event<> closing;

    // Starts opening the device on another thread: finding that there is none can take longer than a first frame.
    static void openAhead();
    // Opens on first use, or waits for openAhead(); false when not even that works.
    static bool open();
    static bool isOpen();
    static void close();

    // Silences what is playing while the application is in the background.
    static void suspend(bool suspended);
};
