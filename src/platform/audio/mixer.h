#pragma once

#include "platform/time/event.h"

// The sound output. Without a device it plays into the void, so that clips still decode and keep their length.
class Mixer {
public:
    // The last moment to free what the mixer decoded.
    static inline Event<> closing;

    // Opens on first use; false when not even that works.
    static bool open();
    static bool isOpen();
    static void close();

    // Silences what is playing while the application is in the background.
    static void suspend(bool suspended);
};
