#pragma once

#include <memory>

#include "engine/core/errors.h"

namespace paxhaven {

/// Shares a plain object, such as a contract or a view model. Dereferencing an empty one throws.
/// Back-pointers are `Weak`; scene objects, components and assets are held by `Ref`.
template <class T>
class Ptr : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Ptr(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T* operator->() const {
        T* target = this->get();
        if (!target) ThrowNullReference(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; empty when it is not one.
    template <class Other>
    Ptr<Other> As() const {
        return std::dynamic_pointer_cast<Other>(*this);
    }
    template <class Other>
    bool Is() const {
        return dynamic_cast<const Other*>(this->get()) != nullptr;
    }
};

template <class T>
class Weak : public std::weak_ptr<T> {
public:
    using std::weak_ptr<T>::weak_ptr;
    Weak(std::weak_ptr<T> pointer) : std::weak_ptr<T>(std::move(pointer)) {}

    Ptr<T> Lock() const { return this->lock(); }
    /// Throws once the object is gone.
    Ptr<T> operator->() const { return Lock(); }
    explicit operator bool() const { return !this->expired(); }
};

template <class T, class... Args>
Ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace paxhaven

template <class T>
struct std::hash<paxhaven::Ptr<T>> : std::hash<std::shared_ptr<T>> {};
