#pragma once

#include "platform/scene/properties.h"

#include <QColor>
#include <QQuickItem>

// A text on screen, never read as markup. Label.qml draws it.
class Label : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    VIEW_PROPERTY(QString, text, setText, {})
    VIEW_PROPERTY(QColor, color, setColor, Qt::white)
};
