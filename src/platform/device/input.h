#pragma once

class QWindow;

// What the player did since the previous frame, whichever item received it.
class Input {
public:
    // The back key; Escape on a desktop.
    static bool backKeyDown();
    static bool pointerDown();

    // In pixels.
    static void setDragThreshold(int distance);

    static void watch(QWindow* window);
    static void endFrame();
};
