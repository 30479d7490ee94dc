#pragma once

#include "platform/scene/component.h"

// Hosts the routines of code that is no scene object. They survive scene changes.
class CoroutineManager : public Component {
    Q_OBJECT

public:
    static CoroutineManager* instance();

    static RoutineHandle Run(Routine routine);
    static void Break(const RoutineHandle& routine);
};
