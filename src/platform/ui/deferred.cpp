#include "platform/ui/deferred.h"

#include "platform/scene/objects.h"
#include "platform/scene/stage.h"

Deferred::Deferred(QQuickItem* parent) : QQuickItem(parent) {
    // A parent shown emits this for its children first, so the content exists by the time the parent hears it.
    connect(this, &QQuickItem::visibleChanged, this, &Deferred::makeOnceShown);
}

void Deferred::componentComplete() {
    QQuickItem::componentComplete();
    makeOnceShown();
}

void Deferred::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        makeOnceShown();
}

// Only in a window: a holder taken from its hidden parent as it goes shows what it holds for a moment, outside any.
void Deferred::makeOnceShown() {
    if (isVisible())
        make();
}

void Deferred::make() {
    if (_item || !_content || !isComponentComplete() || !window())
        return;
    _item = instantiate(_content, this);
    emit itemChanged();
}

void Deferred::makeAhead() {
    if (QQuickWindow* window = Stage::window())
        for (Deferred* part : window->contentItem()->findChildren<Deferred*>())
            if (part->_ahead)
                part->make();
}
