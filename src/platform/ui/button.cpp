/*
 * Turns a left-button release over the item, or a Space or Return key, into click(), which raises
 * onPointerClick and then calls activate() if the button is interactable. The mouse handlers keep
 * `pressed` in step with the pointer, and the release and key handlers do not click while a scene
 * is loading.
 */
#include "platform/ui/button.h"

#include "platform/scene/scene_manager.h"
#include "platform/time/guarded.h"

#include <QCursor>

Button::Button() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setCursor(Qt::PointingHandCursor);
}

void Button::setAction(Owner owner, Action action) {
    onClick.clear();
    onClick.add(std::move(owner), std::move(action));
}

void Button::click() {
    guarded([this] {
        onPointerClick.raise();
        // Read after onPointerClick is raised, so a listener that changes `interactable` decides
        // whether this same tap activates.
        if (_interactable)
            activate();
    });
}

void Button::activate() {
    Q_EMIT clicked();
    onClick.raise();
}

void Button::mousePressEvent(QMouseEvent*) {
    setPressed(_interactable);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    setPressed(_interactable && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    setPressed(false);
    // Between a load request and the next frame the scene is already gone, as far as the game is concerned.
    if (contains(event->position()) && !SceneManager::isLoading())
        click();
}

void Button::mouseUngrabEvent() {
    // When the grab is lost, for instance to a DragArea that begins a drag, no release arrives
    // here to clear the pressed look.
    setPressed(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return;
    if (activates && !event->isAutoRepeat() && isVisible() && !SceneManager::isLoading())
        click();
    else
        event->ignore();
}
