#pragma once

#include "platform/scene/properties.h"
#include "platform/time/event.h"
#include "platform/ui/sprite.h"

#include <QQuickItem>

// A tap target. A scene binds `onClicked`, a controller sets an action; both may be used together.
class Button : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    // The caption, which is also the accessible name.
    VIEW_PROPERTY(QString, text, setText, {})
    VIEW_PROPERTY(Sprite, sprite, setSprite, {})
    // A button that is not interactable still keeps taps from what lies under it.
    VIEW_PROPERTY(bool, interactable, setInteractable, true)
    VIEW_PROPERTY(bool, pressed, setPressed, false)

public:
    Event<> onClick;
    // Every tap, interactable or not, before the click.
    Event<> onPointerClick;

    Button();

    // Replaces the listeners of onClick; an empty action leaves none.
    void setAction(Owner owner, Action action);

    Q_INVOKABLE void click();

Q_SIGNALS:
    void clicked();

protected:
    virtual void activate();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
};
