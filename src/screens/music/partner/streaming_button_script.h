#pragma once

#include "platform/scene/component.h"
#include "platform/ui/button.h"

// Opens the streaming partner's sign-in, or unlinks the account that is linked; see StreamingButton.qml.
class StreamingButtonScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, streamingButton)
    SCENE_REF(QQuickItem, on)
    SCENE_REF(QQuickItem, off)

public:
    Q_INVOKABLE void Click();

protected:
    void awake() override;
    void onEnable() override;

private:
    void refresh();
    void show(bool linked, bool usable);

    bool _isStreaming = false;
};
