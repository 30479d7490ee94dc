#pragma once

#include "platform/scene/properties.h"

#include <QQuickItem>

// An area whose content scrolls vertically.
class ScrollView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewBase)

Q_SIGNALS:
    // A controller calls these; the view carries them out.
    void scrollToTop();
    void scrollToBottom();
    // Or as near as the content allows.
    void scrollTo(double y);
    void glideToBottom(float seconds);
};
