#pragma once

#include <QQmlComponent>
#include <QQuickItem>

// Copies of one template under one parent; the copy that was returned first is handed out first.
class PrefabPool {
public:
    PrefabPool(QQmlComponent* prefab, QQuickItem* parent) : _prefab(prefab), _parent(parent) {}

    // The copy is hidden; the caller shows it.
    QQuickItem* Get();
    void Remove(QQuickItem* copy);
    void RemoveAll();
    // Forgets the copies without touching them.
    void Reset();

    int reusableObjectsCount() const { return int(_reusableObjects.size()); }
    int activeObjectsCount() const { return int(_activeObjects.size()); }
    QString toString() const;

private:
    QQmlComponent* _prefab;
    QQuickItem* _parent;
    QList<QQuickItem*> _reusableObjects;
    QList<QQuickItem*> _activeObjects;
    int _creationIndex = 0;
};
