/*
 * Keeps started coroutines in one list and resumes them when their waits fall due. A routine runs
 * at once up to its first Wait, which records in the routine's task the handle to resume and the
 * condition for it. Two passes then go through the list, one for timed waits and one for the end
 * of the frame; the second also erases tasks that are no longer live.
 */
#include "platform/time/routine.h"

#include "platform/time/clock.h"
#include "platform/time/guarded.h"

// A started routine, and where it waits: in itself or in a routine that it awaits.
struct RoutineTask {
    Owner owner;
    Routine root;
    std::coroutine_handle<> waiting = {};
    Wait wait = {};
    std::uint64_t waitingSince = 0;
    bool finished = false;

    bool live() const { return !finished && owner.alive(); }
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

// Keeps a wait of a whole number of frames from gaining one through rounding.
constexpr double Tolerance = 1e-6;

bool isDue(const RoutineTask& task, bool endOfFrame) {
    if (task.wait.atEndOfFrame)
        return endOfFrame;
    // The frame check makes a wait last into a later frame even when its time has already come, so
    // waitSeconds(0) resumes one frame on.
    return !endOfFrame && task.waitingSince < Clock::frame() && task.wait.until <= Clock::time() + Tolerance;
}

Routine delayed(float seconds, Action action) {
    co_await waitSeconds(seconds);
    if (action)
        action();
}

} // namespace

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    // The awaited routine shares its caller's task, so a Wait inside it parks the whole chain.
    // Returning its handle starts it immediately, and its final suspend goes back to the caller.
    _handle.promise().task = caller.promise().task;
    _handle.promise().caller = caller;
    return _handle;
}

void Routine::await_resume() const {
    // A failure in an awaited routine surfaces at the caller's co_await; one that leaves the root
    // is logged by resume().
    if (_handle && _handle.promise().failure)
        std::rethrow_exception(_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
    RoutineTask& task = *routine.promise().task;
    task.waiting = routine;
    task.wait = *this;
    task.waitingSince = Clock::frame();
}

Wait waitSeconds(float seconds) {
    return {.until = Clock::time() + seconds};
}

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    return {.atEndOfFrame = true};
}

bool RoutineHandle::isRunning() const {
    const auto task = _task.lock();
    return task && task->live();
}

void RoutineHandle::stop() const {
    if (const auto task = _task.lock())
        task->finished = true;
}

RoutineHandle Routines::start(Owner owner, Routine routine) {
    if (!routine || !owner.alive())
        return {};
    // Taken before the move below, which empties the routine's own handle.
    const auto handle = routine._handle;
    const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(owner), std::move(routine), handle});
    // Must be set before the first resume, because Wait::await_suspend dereferences it.
    handle.promise().task = task.get();
    tasks.push_back(task);
    resume(*task);
    return RoutineHandle(task);
}

RoutineHandle Routines::after(Owner owner, float seconds, Action action) {
    return start(std::move(owner), delayed(seconds, std::move(action)));
}

void Routines::resumeDue() {
    resumeAll(false);
}

void Routines::resumeAtEndOfFrame() {
    resumeAll(true);
    // Frames are destroyed only here, so a routine may stop itself or destroy its own owner.
    const auto keptUntilErased = tasks;
    std::erase_if(tasks, [](const auto& task) { return !task->live(); });
}

void Routines::dropAll() {
    std::exchange(tasks, {});
}

void Routines::resume(RoutineTask& task) {
    task.waiting.resume();
    if (!task.root._handle.done())
        return;
    task.finished = true;
    if (const auto& failure = task.root._handle.promise().failure)
        reportUncaught(failure);
}

void Routines::resumeAll(bool endOfFrame) {
    // The copy keeps the loop valid when a resumed routine starts another one, and holds the tasks
    // alive meanwhile.
    for (const auto snapshot = tasks; const auto& task : snapshot)
        if (task->live() && isDue(*task, endOfFrame))
            resume(*task);
}
