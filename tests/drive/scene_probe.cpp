/*
 * Walks the item tree below the Stage canvas and reports what is shown, with positions in canvas
 * units. The other lists build on shownItems(): one filters it by name, one turns buttons, labels
 * and inputs into SeenItem records. The item pointers are borrowed, so use them before the tree
 * changes.
 */
#include "drive/scene_probe.h"

#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace {

void collectShown(QQuickItem* item, QList<QQuickItem*>& shown) {
    // Leaving here drops the whole subtree, since opacity and scale pass on to the children.
    // isVisible() stays true at opacity 0, hence the further checks.
    if (!item->isVisible() || item->opacity() == 0 || item->scale() == 0)
        return;
    shown.append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, shown);
}

} // namespace

QList<QQuickItem*> shownItems() {
    QList<QQuickItem*> shown;
    collectShown(Stage::canvas(), shown);
    return shown;
}

QList<QQuickItem*> shownItemsNamed(const QString& name) {
    QList<QQuickItem*> items = shownItems();
    items.removeIf([&](const QQuickItem* item) { return item->objectName() != name; });
    return items;
}

QList<SeenItem> seenItems() {
    QList<SeenItem> seen;
    // An item counts as enabled only if the control allows it and no ancestor is disabled.
    const auto add = [&](QQuickItem* item, const QString& text, bool button, bool enabled) {
        seen.append({item, item->objectName(), text, button, enabled && item->isEnabled(), canvasRect(item)});
    };
    for (QQuickItem* item : shownItems()) {
        if (const auto* button = qobject_cast<Button*>(item))
            add(item, button->text(), true, button->interactable());
        else if (const auto* label = qobject_cast<Label*>(item))
            add(item, label->text(), false, true);
        else if (const auto* input = qobject_cast<InputField*>(item))
            add(item, input->masked() ? QString(input->text().size(), u'•') : input->text(), false,
                input->interactable());
    }
    return seen;
}

QRectF canvasRect(const QQuickItem* item) {
    return item->mapRectToItem(Stage::canvas(), {{}, item->size()});
}

void scrollIntoView(QQuickItem* item) {
    // Goes from the innermost list outwards and measures again for each, as every shift moves the
    // item.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF rect = item->mapRectToItem(view, {{}, item->size()});
        // In a view 100 high, an item from 130 to 160 shifts by 60. One from 20 to 150 would need
        // 50 but stops at 20, so that its top stays in view.
        const double shift = rect.top() < 0 ? rect.top() : std::clamp(rect.bottom() - view->height(), 0., rect.top());
        if (shift != 0)
            view->setProperty("contentY", view->property("contentY").toDouble() + shift);
    }
}
