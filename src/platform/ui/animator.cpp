/*
 * Turns parameter names into QML names by lowering the first letter, so IsOpen becomes isOpen,
 * then sets or invokes them by name.
 */
#include "platform/ui/animator.h"

namespace {

QByteArray qmlName(const QString& parameter) {
    return (parameter.left(1).toLower() + parameter.mid(1)).toUtf8();
}

} // namespace

void Animator::setBool(const QString& parameter, bool value) {
    if (!setProperty(qmlName(parameter), value))
        qWarning("The animator has no parameter %s", qUtf8Printable(parameter));
}

void Animator::setTrigger(const QString& parameter) {
    QMetaObject::invokeMethod(this, qmlName(parameter));
}
