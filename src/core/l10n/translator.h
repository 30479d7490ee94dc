#pragma once

#include "platform/scene/component.h"

// A component that fills in placeholders after each translation by the Translator of the same object.
class ITranslatorReplace {
public:
    virtual ~ITranslatorReplace() = default;
    virtual void Replace() = 0;
};

// Keeps the "text" of its object on the translation of a key. With an empty key it does nothing.
class Translator : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(QString, key, setKey, {})
    VIEW_PROPERTY(bool, uppercase, setUppercase, false)
    VIEW_PROPERTY(bool, accents, setAccents, true)

public:
    Translator();

protected:
    void onEnable() override;

private:
    void TranslateText();
    bool hasLabel() const;
};
