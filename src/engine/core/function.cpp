/*
 * Counts the Functions that share one callable and destroys it with the last. The count is a plain
 * int, without synchronization.
 */
#include "engine/core/function.h"

namespace paxhaven::detail {

SharedCallable::SharedCallable(const SharedCallable& other) noexcept : _target(other._target) {
    if (_target) ++_target->users;
}

SharedCallable::SharedCallable(SharedCallable&& other) noexcept : _target(std::exchange(other._target, nullptr)) {}

// The parameter leaves with the old target and releases it, which also covers self-assignment.
SharedCallable& SharedCallable::operator=(SharedCallable other) noexcept {
    std::swap(_target, other._target);
    return *this;
}

SharedCallable::~SharedCallable() {
    if (_target && --_target->users == 0) _target->destroy(_target);
}

void SharedCallable::ThrowEmpty() {
    throw NullReferenceError("an absent callback was called");
}

}  // namespace paxhaven::detail
