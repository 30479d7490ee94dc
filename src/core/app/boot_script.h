#pragma once

#include "platform/scene/component.h"

// Creates what lives for the whole run, under its own object, and then opens the login screen.
class BootScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, managersContainer)
    SCENE_REF(QQmlComponent, resourcesManager)
    SCENE_REF(QQmlComponent, gameManager)
    // Created in this order, which is also the order they are drawn in.
    SCENE_LIST(QQmlComponent, managers)

protected:
    void awake() override;
    void start() override;

private:
    void onGameManagerLoaded();
};
