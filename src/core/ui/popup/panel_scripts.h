#pragma once

#include "platform/scene/component.h"
#include "platform/ui/animator.h"

// Opens and closes a panel through the "open" parameter of its own object, an AnimatorItem.
class PopupPanelScript : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Open() {
        cancelInvoke();
        setOpen(true);
    }
    Q_INVOKABLE virtual void Close() { setOpen(false); }

private:
    void setOpen(bool open) {
        if (auto* animator = qobject_cast<Animator*>(object()))
            animator->setBool("open", open);
    }
};

// The same for a shade, which also hides itself once it has had time to fade.
class LightBoxPanelScript : public PopupPanelScript {
    Q_OBJECT
    QML_ELEMENT

public:
    void Close() override {
        PopupPanelScript::Close();
        invoke("Deactivate", 1, [this] { object()->setVisible(false); });
    }
};
