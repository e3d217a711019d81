#pragma once

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace paxhaven {

/// An empty pointer, reference or callback was used.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The call is not allowed in the present state.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

struct TimeoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OperationCancelledError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether the error held is an `E`, or derives from one. False for no error.
template <class E>
bool ErrorIs(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// `pointerType` is the type of a pointer to what was wanted, so that the target may be incomplete.
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool destroyed = false);

}  // namespace paxhaven
