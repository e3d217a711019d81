#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/subscription.h"

namespace paxhaven {

/// Reuses items instead of making and destroying them. `T` is a cheap handle, such as a Ref or a Ptr.
/// Give each item back exactly once: nothing checks it.
template <class T>
class ObjectPool {
public:
    struct Options {
        int DefaultCapacity = 10;
        /// How many items may wait; any number may be handed out.
        int MaxSize = 10'000;
        /// Without it, items are default-constructed.
        std::function<T()> Create;
        std::function<void(T&)> OnGet, OnRelease, OnDestroy;
    };

    ObjectPool() : ObjectPool(Options{}) {}
    explicit ObjectPool(Options options) : _options(std::move(options)) {
        if (_options.MaxSize <= 0) throw std::invalid_argument("A pool's maximum size must be greater than 0.");
        if (!_options.Create) {
            if constexpr (std::is_default_constructible_v<T>) {
                _options.Create = [] { return T(); };
            } else {
                throw std::logic_error(TypeNameOf(typeid(T)) + " cannot be instantiated with new().");
            }
        }
        _waiting.reserve(std::clamp(_options.DefaultCapacity, 0, _options.MaxSize));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int CountAll() const { return _countAll; }
    int CountInactive() const { return static_cast<int>(_waiting.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }
    bool Disposed() const { return _disposed; }

    T Get() {
        ThrowIfDisposed();
        T item = Take();
        if (_options.OnGet) _options.OnGet(item);
        return item;
    }

    /// An item, and a handle whose disposal gives it back if the pool is still there.
    std::pair<T, Subscription> GetDisposable() {
        T item = Get();
        return {item, Subscription([pool = std::weak_ptr(_self), item] {
                    if (const auto self = pool.lock(); self && !(*self)->_disposed) (*self)->Free(item);
                })};
    }

    void Free(T item) {
        ThrowIfDisposed();
        if (_options.OnRelease) _options.OnRelease(item);
        if (CountInactive() < _options.MaxSize) return _waiting.push_back(std::move(item));
        --_countAll;
        if (_options.OnDestroy) _options.OnDestroy(item);
    }

    /// Makes items until `count` are waiting.
    void Allocate(int count) {
        ThrowIfDisposed();
        count = std::min(count, _options.MaxSize);
        if (count <= CountInactive()) return;
        std::vector<T> items;
        for (int i = 0; i < count; ++i) items.push_back(Get());
        for (T& item : items) Free(std::move(item));
    }

    /// Destroys the waiting items and stops counting those that are handed out.
    void Clear() {
        ThrowIfDisposed();
        _countAll = 0;
        for (T& item : std::exchange(_waiting, {})) {
            if (_options.OnDestroy) _options.OnDestroy(item);
        }
    }

    /// Clears the pool; any later use throws.
    void Dispose() {
        if (!_disposed) Clear();
        _disposed = true;
    }

private:
    T Take() {
        if constexpr (std::is_base_of_v<AnyRef, T>) {
            // An object may have been destroyed with its parent while it waited.
            for (; !_waiting.empty() && !_waiting.back(); --_countAll) _waiting.pop_back();
        }
        if (_waiting.empty()) {
            T item = _options.Create();
            ++_countAll;
            return item;
        }
        T item = std::move(_waiting.back());
        _waiting.pop_back();
        return item;
    }

    void ThrowIfDisposed() const {
        if (_disposed) throw std::logic_error("Cannot use the disposed " + TypeNameOf(typeid(ObjectPool)) + ".");
    }

    Options _options;
    std::vector<T> _waiting;
    int _countAll = 0;
    bool _disposed = false;
    std::shared_ptr<ObjectPool*> _self = std::make_shared<ObjectPool*>(this);
};

}  // namespace paxhaven
