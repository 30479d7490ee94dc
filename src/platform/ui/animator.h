#pragma once

#include "platform/scene/properties.h"

#include <QQuickItem>

// An item whose animations are written in QML and switched from C++: a boolean parameter is a QML property of that
// name, a trigger a QML signal or function (both with a lower-case first letter, as QML demands).
class Animator : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimatorItem)

public:
    void setBool(const QString& parameter, bool value);
    void setTrigger(const QString& parameter);
};
