/*
 * Moves copies between a queue of reusable ones and a list of active ones. Get() takes from the
 * front of the queue, and makes a copy when it is empty; Remove() adds to the back.
 */
#include "core/ui/pools/prefab_pool.h"

#include "platform/scene/objects.h"

QQuickItem* PrefabPool::Get() {
    if (_reusableObjects.isEmpty()) {
        QQuickItem* copy = instantiate(_prefab, _parent);
        copy->setObjectName(copy->objectName() + QString::number(++_creationIndex));
        copy->setVisible(false);
        _reusableObjects.append(copy);
    }
    return _activeObjects.emplace_back(_reusableObjects.takeFirst());
}

void PrefabPool::Remove(QQuickItem* copy) {
    // A copy returned twice is ignored the second time, so it cannot be queued twice.
    if (!_activeObjects.removeOne(copy))
        return;
    copy->setVisible(false);
    setAsLastSibling(copy);
    _reusableObjects.append(copy);
}

void PrefabPool::RemoveAll() {
    while (!_activeObjects.isEmpty())
        Remove(_activeObjects.first());
}

// The numbers in the copies' names start again at 1 too.
void PrefabPool::Reset() {
    *this = PrefabPool(_prefab, _parent);
}

QString PrefabPool::toString() const {
    return QString("%1/%2").arg(activeObjectsCount()).arg(reusableObjectsCount());
}
