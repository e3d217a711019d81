#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/errors.h"

namespace paxhaven {

class Object;

/// A Ref without its type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Object* object);
    AnyRef(const AnyRef& other) noexcept : _handle(other._handle) {
        if (_handle) ++_handle->users;
    }
    AnyRef& operator=(const AnyRef& other) noexcept;
    ~AnyRef() {
        if (_handle && --_handle->users == 0) delete _handle;
    }

    /// False when empty, and once the target is destroyed.
    explicit operator bool() const { return _handle && _handle->object; }
    /// Whether it was given a target, even one that is destroyed by now.
    bool IsSet() const { return _handle != nullptr; }
    Object* GetObject() const { return _handle ? _handle->object : nullptr; }
    /// Objects are numbered from 1 as they are made. It stays the same after the target is destroyed.
    std::uint64_t InstanceId() const { return _handle ? _handle->id : 0; }

    /// References compare by the identity of their targets, destroyed or not, so they are good map keys.
    bool operator==(const AnyRef& other) const { return _handle == other._handle; }
    std::strong_ordering operator<=>(const AnyRef& other) const { return InstanceId() <=> other.InstanceId(); }
    bool operator==(const Object* object) const { return *this == AnyRef(object); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    friend class Object;

    struct Handle {
        Object* object;
        std::uint64_t id;
        int users;
    };

    Handle* _handle = nullptr;
};

/// A weak reference to a scene object, a component or an asset, possibly seen through an interface.
/// Dereferencing throws when it is empty or the target is destroyed. `T` may be incomplete. Main thread only.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class Other>
        requires std::is_convertible_v<Other*, T*>
    Ref(Other* target) : AnyRef(dynamic_cast<const Object*>(target)), _target(target) {}

    template <class Other>
        requires(!std::is_same_v<Other, T> && std::is_convertible_v<Other*, T*>)
    Ref(const Ref<Other>& other) : AnyRef(other), _target(other.Get()) {}

    /// The target, or null. Do not keep the pointer beyond the present frame.
    T* Get() const { return GetObject() ? _target : nullptr; }

    T* operator->() const {
        if (!GetObject()) ThrowNullReference(typeid(T*), IsSet());
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }
    template <class Other>
    bool Is() const {
        return dynamic_cast<const Other*>(Get()) != nullptr;
    }

private:
    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace paxhaven

template <class T>
struct std::hash<paxhaven::Ref<T>> {
    std::size_t operator()(const paxhaven::AnyRef& ref) const noexcept { return ref.InstanceId(); }
};
