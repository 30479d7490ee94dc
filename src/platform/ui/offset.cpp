/*
 * Finds an item's Offset or attaches a new one, and applies its shift as a translation at drawing
 * time.
 */
#include "platform/ui/offset.h"

#include <QMatrix4x4>

Offset* Offset::of(QQuickItem* item) {
    if (!item)
        return nullptr;
    auto* offset = item->findChild<Offset*>(QString(), Qt::FindDirectChildrenOnly);
    if (!offset) {
        // Parenting it to the item lets the next call find it and ties its lifetime to the item's.
        offset = new Offset(item);
        offset->appendToItem(item);
    }
    return offset;
}

void Offset::applyTo(QMatrix4x4* matrix) const {
    matrix->translate(float(x()), float(y()));
}

void Offset::shiftTo(QPointF shift) {
    if (std::exchange(_shift, shift) != shift)
        update();
}
