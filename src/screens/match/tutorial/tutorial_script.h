#pragma once

#include "platform/scene/component.h"
#include "platform/ui/button.h"

// A scene's tutorial: opened by its button, and once by itself the first time the scene is shown on the device.
class TutorialScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQuickItem, tutorialPanels)
    SCENE_REF(Button, startButton)
    SCENE_OPTIONAL_REF(QQuickItem, globalContainer)
    SCENE_VALUE(bool, firstTimeAutoStart, true)

public:
    static inline QPointer<TutorialScript> instance;
    // True when it opens, false when it closes.
    static inline Event<bool> OnTutorialChangeState;
    // Raised instead of the automatic opening when someone listens; that screen then opens it when it suits.
    static inline Event<bool> OnTutorialSelfOpen;

    // An opening that is not automatic was asked for by the player, and is counted on the server.
    void Open(bool automatic);
    Q_INVOKABLE void Close();
    // A press on the open tutorial's own layer, however soon: a tap that something above it took never closes it,
    // and the tap that opened it went to its button.
    Q_INVOKABLE void Dismiss();
    // Chooses the panel of the next opening.
    Q_INVOKABLE void ChangeTutorialPanel(int id);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // Set once the scene's tutorial has opened by itself on this device.
    static QString seenKey();
    void openOnFirstShowing();
    void setShown(bool shown);
    void showParts(bool shown);

    QQuickItem* currentTutorialPanel = nullptr;
    bool _shown = false;
    // Opened by itself and not yet tapped away.
    bool _unread = false;
};
