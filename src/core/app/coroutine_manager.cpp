/*
 * Keeps one host object, created on first use, and starts the routines on it. The QPointer turns
 * null when the host is deleted, so the next call creates another.
 */
#include "core/app/coroutine_manager.h"

#include "platform/scene/objects.h"

CoroutineManager* CoroutineManager::instance() {
    static QPointer<CoroutineManager> host;
    if (!host)
        host = addComponent<CoroutineManager>(createKeptObject("CoroutineManager"));
    return host;
}

RoutineHandle CoroutineManager::Run(Routine routine) {
    return instance()->startRoutine(std::move(routine));
}

void CoroutineManager::Break(const RoutineHandle& routine) {
    routine.stop();
}
