/*
 * Feeds a view's slots from a DataSource. reload() swaps the source and sets the count; fillSlot()
 * then builds a cell the first time it meets an empty slot, and afterwards refills the one already
 * there.
 */
#include "platform/ui/recycling_list.h"

#include "platform/scene/objects.h"
#include "platform/time/guarded.h"

void RecyclingList::reload(DataSource* source) {
    // Passing through 0 makes the count change even when the old and the new source both have,
    // say, 20 cells.
    setCount(0);
    _source = source;
    setCount(source->cellCount());
    Q_EMIT scrollToTop();
}

void RecyclingList::fillSlot(QQuickItem* slot, int index) {
    if (!_source || index < 0 || index >= _source->cellCount())
        return;
    guarded([&] {
        QQuickItem* view = slot->childItems().value(0);
        if (!view)
            view = instantiate(_source->cellTemplate(), slot);
        slot->setHeight(_source->cellSize(index));
        _source->fillCell(view, index);
    });
}
