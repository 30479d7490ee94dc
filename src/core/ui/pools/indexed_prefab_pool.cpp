/*
 * Hands out copies by position, showing an existing one again or appending a new one.
 */
#include "core/ui/pools/indexed_prefab_pool.h"

#include "platform/scene/objects.h"

IndexedPrefabPool::IndexedPrefabPool(QQmlComponent* prefab, InstanceChanged createAction, InstanceChanged initAction)
    : _prefab(prefab), _createAction(std::move(createAction)), _initAction(std::move(initAction)) {}

QQuickItem* IndexedPrefabPool::Create(int index, QQuickItem* parent) {
    // Ask for positions in order from 0: on an empty pool, Create(5) puts its copy at position 0.
    QQuickItem* copy = Item(index);
    if (copy) {
        copy->setVisible(true);
    } else {
        copy = _pool.emplace_back(instantiate(_prefab, parent));
        if (_createAction)
            _createAction(copy);
    }
    if (_initAction)
        _initAction(copy);
    return copy;
}

// isVisible() also depends on the parents, so under a hidden parent the first number is 0.
QString IndexedPrefabPool::toString() const {
    return QString("%1/%2").arg(std::ranges::count_if(_pool, &QQuickItem::isVisible)).arg(Count());
}
