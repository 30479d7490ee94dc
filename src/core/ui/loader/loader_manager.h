#pragma once

#include "platform/scene/component.h"

// The loading indicator. Every scene change hides it.
class LoaderManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(QQuickItem, loader)
    SCENE_OPTIONAL_REF(QQuickItem, loader2)

public:
    static inline QPointer<LoaderManager> instance;

    static bool Exists() { return instance && !instance->isDestroyed(); }

    // Both do nothing without a loader.
    static void Play();
    static void Stop();

    void Stop(int index);
    Q_INVOKABLE void ChangeLoader(int index);

protected:
    void awake() override;
    void onEnable() override;

private:
    QQuickItem* loaderAt(int index) const;

    QQuickItem* currentLoader = nullptr;
};
