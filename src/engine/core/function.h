#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/errors.h"

namespace paxhaven {

namespace detail {

/// What every Function shares, whatever its signature.
class SharedCallable {
public:
    SharedCallable() = default;
    SharedCallable(const SharedCallable& other) noexcept;
    SharedCallable(SharedCallable&& other) noexcept;
    SharedCallable& operator=(SharedCallable other) noexcept;
    ~SharedCallable();

    explicit operator bool() const { return _target != nullptr; }

protected:
    struct Target {
        void (*call)();
        void (*destroy)(Target*);
        int users;
    };

    [[noreturn]] static void ThrowEmpty();

    Target* _target = nullptr;
};

}  // namespace detail

template <class Signature>
class Function;

/// A callback for the main thread. Copies share one callable and compare equal; a call keeps it alive, so it may
/// destroy or replace the Function it was called through. Calling an empty one throws.
template <class Result, class... Args>
class Function<Result(Args...)> : public detail::SharedCallable {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Function> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Function(Callable callable) {
        struct Holder : Target {
            Callable callable;

            static Result Call(Target* self, Args&&... args) {
                return static_cast<Result>(static_cast<Holder*>(self)->callable(static_cast<Args&&>(args)...));
            }
            static void Destroy(Target* self) { delete static_cast<Holder*>(self); }
        };
        if constexpr (std::is_base_of_v<SharedCallable, Callable> || std::is_pointer_v<Callable>) {
            if (!callable) return;
        }
        _target = new Holder{{reinterpret_cast<void (*)()>(&Holder::Call), &Holder::Destroy, 1}, std::move(callable)};
    }

    Result operator()(Args... args) const {
        if (!_target) ThrowEmpty();
        const Function keepAlive = *this;
        return keepAlive.CallWhileHeld(static_cast<Args&&>(args)...);
    }

    /// For a caller that itself keeps this Function non-empty and alive during the call.
    Result CallWhileHeld(Args... args) const {
        return reinterpret_cast<Result (*)(Target*, Args&&...)>(_target->call)(_target, static_cast<Args&&>(args)...);
    }

    bool operator==(const Function& other) const { return _target == other._target; }
};

using Action = Function<void()>;

/// Runs a callback when it goes out of scope.
template <class Callback>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Callback callback) : _callback(std::move(callback)) {}
    ~ScopeExit() { _callback(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Callback _callback;
};

}  // namespace paxhaven
