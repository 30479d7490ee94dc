/*
 * Remembers where a drag begins and compares both distances at its end: a move of (-30, 10) raises
 * -30, while (10, 10) raises nothing.
 */
#include "core/ui/pagers/slide_event.h"

#include "platform/ui/drag_area.h"

void SlideEvent::onEnable() {
    auto* area = qobject_cast<DragArea*>(object());
    if (!area)
        return;
    listen(area->onBeginDrag, [this](QPointF position) { _beginPos = position; });
    listen(area->onEndDrag, [this](QPointF position) {
        if (const QPointF moved = position - _beginPos; std::abs(moved.x()) > std::abs(moved.y()))
            OnSlideCompleted.raise(float(moved.x()));
    });
}
