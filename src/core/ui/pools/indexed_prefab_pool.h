#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include <functional>

// Copies of one template addressed by position, so that a rebuilt list reuses its rows in place.
class IndexedPrefabPool {
public:
    using InstanceChanged = std::function<void(QQuickItem*)>;

    // `createAction` hears of each new copy, `initAction` of each copy that is handed out.
    explicit IndexedPrefabPool(QQmlComponent* prefab, InstanceChanged createAction = {},
                               InstanceChanged initAction = {});

    // The copy at that position, shown; past the end, one new copy made under `parent`.
    QQuickItem* Create(int index, QQuickItem* parent);
    QQuickItem* Item(int index) const { return _pool.value(index); }
    int Count() const { return int(_pool.size()); }
    // Forgets the copies without touching them.
    void Clear() { _pool.clear(); }
    QString toString() const;

private:
    QQmlComponent* _prefab;
    InstanceChanged _createAction;
    InstanceChanged _initAction;
    QList<QQuickItem*> _pool;
};
