/*
 * Plays timelines of tweens on shared, reference-counted state. Handles edit the state, while the
 * playing list keeps it alive and is advanced by advanceAll(). Each advance moves the position,
 * applies the steps it has reached, then loops or completes. Callbacks may change the sequence
 * from within, so the flags and the restart count are checked again after each step.
 */
#include "platform/time/sequence.h"

#include "platform/time/guarded.h"

#include <cmath>
#include <deque>

struct Sequence::State {
    struct Step {
        float at;
        Tween tween;
        Tween::Setter apply = {};
        bool done = false;
    };

    Owner owner;
    std::deque<Step> steps = {};
    float lastAppendedAt = 0;
    float length = 0;
    int loops = 1;
    Action onComplete = {};

    double position = 0;
    int loopsDone = 0;
    int restarts = 0;
    bool paused = false;
    bool complete = false;
    bool killed = false;

    bool running() const { return !paused && !complete && !killed && owner.alive(); }

    void rewind() {
        for (Step& step : steps)
            step.done = false;
    }

    // False when a callback stopped or restarted the sequence.
    bool applySteps() {
        // A restart leaves the sequence running, so only a changed count reveals that the position
        // and the done flags were reset.
        const int run = restarts;
        // Going by index over a deque lets a callback add steps: push_back would invalidate
        // iterators, but not the reference to the current step.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Step& step = steps[i];
            if (step.done || position < step.at)
                continue;
            // The setter is kept through loops and restarts, so each pass begins from the start
            // value read the first time.
            if (!step.apply)
                step.apply = step.tween._begin();
            // Set before applying, so that a callback that throws is not repeated and one that
            // restarts keeps its cleared flags. A step of zero length is done at once, which also
            // avoids dividing by zero below.
            step.done = position >= step.at + step.tween._seconds;
            step.apply(step.done ? 1 : step.tween._easing.valueForProgress((position - step.at) / step.tween._seconds));
            if (!running() || restarts != run)
                return false;
        }
        return true;
    }

    void advance(float seconds) {
        position += seconds;
        if (!applySteps() || position < length)
            return;
        if (loops == Forever || ++loopsDone < loops) {
            // The overshoot carries into the next pass: with a length of 2, position 2.25 becomes
            // 0.25.
            position = length > 0 ? std::fmod(position, length) : 0;
            rewind();
            return;
        }
        // Set before the callback, so that a restart() inside it is not overwritten.
        complete = true;
        if (const Action callback = onComplete)
            callback();
    }
};

std::vector<std::shared_ptr<Sequence::State>>& Sequence::playing() {
    static std::vector<std::shared_ptr<State>> sequences;
    return sequences;
}

Sequence::Sequence(Owner owner) : _state(std::make_shared<State>(State{std::move(owner)})) {
    play();
}

Sequence& Sequence::append(Tween tween) {
    // After a tween of 2 seconds at 0, the next append starts at 2, and joins start there too
    // until another append.
    if (_state)
        _state->lastAppendedAt = _state->length;
    return join(std::move(tween));
}

Sequence& Sequence::join(Tween tween) {
    return insert(_state ? _state->lastAppendedAt : 0, std::move(tween));
}

Sequence& Sequence::insert(float at, Tween tween) {
    if (_state) {
        _state->length = std::max(_state->length, at + tween._seconds);
        _state->steps.push_back({at, std::move(tween)});
    }
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    return append(Tween([] { return [](double) {}; }, seconds));
}

Sequence& Sequence::appendCallback(Action callback) {
    if (!callback)
        return *this;
    return append(Tween([callback = std::move(callback)] { return [callback](double) { callback(); }; }, 0));
}

Sequence& Sequence::loops(int count) {
    if (_state)
        _state->loops = count;
    return *this;
}

Sequence& Sequence::onComplete(Action callback) {
    if (_state)
        _state->onComplete = std::move(callback);
    return *this;
}

Sequence& Sequence::play() {
    if (!_state)
        return *this;
    _state->paused = false;
    // A second entry would advance the sequence twice per frame.
    if (std::ranges::count(playing(), _state) == 0)
        playing().push_back(_state);
    return *this;
}

Sequence& Sequence::pause() {
    if (_state)
        _state->paused = true;
    return *this;
}

Sequence& Sequence::restart() {
    if (_state) {
        _state->position = 0;
        _state->loopsDone = 0;
        _state->complete = false;
        ++_state->restarts;
        _state->rewind();
    }
    return play();
}

void Sequence::kill() {
    if (_state)
        _state->killed = true;
}

bool Sequence::isPlaying() const {
    return _state && _state->running();
}

void Sequence::advanceAll(float seconds) {
    // Callbacks may play other sequences, which changes the list; those wait for the next call.
    const auto snapshot = playing();
    for (const auto& state : snapshot)
        if (state->running())
            guarded([&] { state->advance(seconds); });
    // Paused sequences leave the list too, and play() puts them back.
    std::erase_if(playing(), [](const auto& state) { return !state->running(); });
}

void Sequence::dropAll() {
    std::exchange(playing(), {});
}
