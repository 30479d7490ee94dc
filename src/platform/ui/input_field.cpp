/*
 * Forwards textChanged to onValueChanged with the current text, raised inside guarded().
 */
#include "platform/ui/input_field.h"

#include "platform/time/guarded.h"

InputField::InputField() {
    connect(this, &InputField::textChanged, this, [this] { guarded([this] { onValueChanged.raise(text()); }); });
}
