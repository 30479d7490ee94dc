#include "platform/ui/deferred.h"

#include "platform/scene/objects.h"

Deferred::Deferred(QQuickItem* parent) : QQuickItem(parent) {
    // A parent shown emits this for its children first, so the content exists by the time the parent hears it.
    connect(this, &QQuickItem::visibleChanged, this, &Deferred::makeOnceShown);
}

void Deferred::componentComplete() {
    QQuickItem::componentComplete();
    makeOnceShown();
}

// An item taken from its parent, as when the whole stage goes, counts as shown: that makes nothing.
void Deferred::makeOnceShown() {
    if (_item || !_content || !isComponentComplete() || !parentItem() || !isVisible())
        return;
    _item = instantiate(_content, this);
    emit itemChanged();
}
