#pragma once

#include "platform/time/event.h"

#include <coroutine>
#include <exception>

struct RoutineTask;

// A function that resumes on later frames. It does nothing until it is started or awaited by another routine.
// Take parameters by value and don't make a capturing lambda a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    const auto caller = self.promise().caller;
                    return caller ? caller : std::noop_coroutine();
                }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    explicit operator bool() const { return bool(_handle); }

    bool await_ready() const { return !_handle; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What a routine can `co_await`; see the functions below.
struct Wait {
    double until = 0;
    bool atEndOfFrame = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

// Waits for at least one frame; stands still while the time scale is 0.
Wait waitSeconds(float seconds);
Wait nextFrame();
Wait endOfFrame();

// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool isRunning() const;
    void stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

// The scheduler. Routines resume in the order they were started.
class Routines {
public:
    // Runs the routine at once up to its first wait. It is dropped, wherever it waits, when its owner ends.
    static RoutineHandle start(Owner owner, Routine routine);
    static RoutineHandle after(Owner owner, float seconds, Action action);

    static void resumeDue();
    static void resumeAtEndOfFrame();
    static void dropAll();

private:
    static void resume(RoutineTask& task);
    static void resumeAll(bool endOfFrame);
};
