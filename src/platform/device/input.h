#pragma once

class QWindow;

// The keys that the player pressed since the previous frame, whichever item received them.
class Input {
public:
    // The back key; Escape on a desktop.
    static bool backKeyDown();

    // In pixels.
    static void setDragThreshold(int distance);

    static void watch(QWindow* window);
    static void endFrame();
};
