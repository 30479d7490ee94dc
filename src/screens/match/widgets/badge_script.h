#pragma once

#include "platform/scene/component.h"
#include "platform/ui/label.h"

// A counter in a bubble, usually of the challenges that await my move; see MatchBadge.qml.
class BadgeScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, bubble)
    SCENE_REF(Label, counter)
    // Shows the match count by itself when the screen starts.
    SCENE_VALUE(bool, automatic, false)

public:
    void SetNotificationCount(int count);
    // Shows the match count now and at each change.
    void followMatchCount();

protected:
    void start() override;
};
