#pragma once

#include "platform/scene/properties.h"
#include "platform/scene/stage.h"

// A blurred copy of the scene, shown while this item is visible. It belongs among the kept objects.
class SceneBlur : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneBlurBase)
    Q_PROPERTY(QQuickItem* scene READ scene CONSTANT)

public:
    QQuickItem* scene() const { return Stage::sceneLayer(); }
};
