#pragma once

#include "platform/time/tween.h"

// A timeline of tweens and callbacks on game time. It plays from the next frame on and ends with its owner;
// dropping the handle leaves it playing. Every operation of a default-constructed sequence does nothing.
class Sequence {
public:
    static constexpr int Forever = -1;

    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence& append(Tween tween);
    // Starts together with what was appended last.
    Sequence& join(Tween tween);
    Sequence& insert(float at, Tween tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Action callback);
    Sequence& loops(int count);
    Sequence& onComplete(Action callback);

    Sequence& play();
    Sequence& pause();
    Sequence& restart();
    // Stops for good where it stands, without completing.
    void kill();

    bool isPlaying() const;
    explicit operator bool() const { return bool(_state); }

    static void advanceAll(float seconds);
    static void dropAll();

private:
    struct State;
    static std::vector<std::shared_ptr<State>>& playing();

    std::shared_ptr<State> _state;
};
