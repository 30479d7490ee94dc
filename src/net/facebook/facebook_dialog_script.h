#pragma once

#include "platform/device/input.h"
#include "platform/scene/component.h"
#include "platform/sdk/facebook_stand_in.h"

// Lets the back key cancel the stand-in's dialog.
class FacebookDialogScript : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void update() override {
        if (Input::backKeyDown())
            FacebookStandIn::shared().cancel();
    }
};
