#pragma once

#include <exception>

void reportUncaught(const std::exception_ptr& failure);

// Runs game code on behalf of the frame loop or of Qt: a failure is logged and goes no further.
template <class F>
void guarded(F&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}
