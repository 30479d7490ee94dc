/*
 * Creates, finds, reorders and removes items in the tree that the stage shows. Creation ends by
 * awakening the newcomers, and removal goes through the lifecycle, so components get their
 * callbacks in both cases.
 */
#include "platform/scene/objects.h"

#include "platform/scene/stage.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The QObject parent owns the child, and the parent item places it in the visible tree; neither
// implies the other.
void adopt(QQuickItem* parent, QQuickItem* child) {
    child->setParent(parent);
    child->setParentItem(parent);
}

QQuickItem* findBelow(QQuickItem* item, const QString& name) {
    // An invisible item hides its whole subtree from the search. Otherwise the search goes depth
    // first, a parent before its children.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findBelow(child, name))
            return found;
    return nullptr;
}

} // namespace

QQuickItem* instantiate(QQmlComponent* prefab, QQuickItem* parent) {
    QQmlContext* context = prefab->creationContext();
    std::unique_ptr<QObject> created(prefab->beginCreate(context ? context : Stage::engine()->rootContext()));
    auto* object = qobject_cast<QQuickItem*>(created.get());
    // Adopted between the two halves of creation, so the object already has its place in the tree
    // when its components complete.
    if (object)
        adopt(parent, object);
    if (created)
        prefab->completeCreate();
    // On a throw, the unique_ptr deletes the object; components that it had enrolled turn null in
    // the queue and are erased at the next awakening.
    if (!object || prefab->isError())
        throw std::runtime_error("Cannot create an object: " + prefab->errorString().toStdString());

    QQmlEngine::setObjectOwnership(created.release(), QQmlEngine::CppOwnership);
    Lifecycle::awakenNewcomers();
    return object;
}

QQuickItem* createKeptObject(const QString& name) {
    auto* object = new QQuickItem;
    object->setObjectName(name);
    keepAcrossScenes(object);
    return object;
}

void keepAcrossScenes(QQuickItem* object) {
    adopt(Stage::keptLayer(), object);
}

void destroy(QQuickItem* object) {
    if (object)
        Lifecycle::retire(object);
}

void destroyChildren(QQuickItem* parent) {
    // childItems() returns a list of its own, so detaching each child does not disturb the loop.
    if (parent)
        std::ranges::for_each(parent->childItems(), destroy);
}

void setAsLastSibling(QQuickItem* object) {
    const QQuickItem* parent = object->parentItem();
    if (parent && parent->childItems().last() != object)
        object->stackAfter(parent->childItems().last());
}

QQuickItem* findObject(const QString& name) {
    return findBelow(Stage::canvas(), name);
}
