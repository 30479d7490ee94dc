#pragma once

#include "platform/scene/properties.h"
#include "platform/time/event.h"

#include <QQuickItem>

// A line of editable text.
class InputField : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldBase)
    VIEW_PROPERTY(QString, text, setText, {})
    // 0 for none.
    VIEW_PROPERTY(int, characterLimit, setCharacterLimit, 0)
    VIEW_PROPERTY(bool, masked, setMasked, false)
    VIEW_PROPERTY(bool, interactable, setInteractable, true)

public:
    Event<QString> onValueChanged;

    InputField();

Q_SIGNALS:
    // The player pressed the enter key.
    void accepted();
};
