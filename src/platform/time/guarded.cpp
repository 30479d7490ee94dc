/*
 * Rethrows the stored exception to learn its type, since an exception_ptr cannot be inspected
 * directly, then logs it.
 */
#include "platform/time/guarded.h"

#include "platform/device/console.h"

void reportUncaught(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Console::error(QString("Uncaught exception: ") + exception.what());
    } catch (...) {
        Console::error("Uncaught exception");
    }
}
