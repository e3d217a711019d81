#pragma once

#include <memory>
#include <vector>

#include "engine/core/function.h"

namespace paxhaven {

class AnyRef;
class CompositeDisposable;
class Object;

/// Something running that can be ended once.
class Disposable {
public:
    virtual ~Disposable() = default;

    void Dispose() noexcept;
    bool IsDisposed() const { return _disposed; }

protected:
    virtual void OnDispose() noexcept = 0;

private:
    bool _disposed = false;
};

/// Keeps something running: a listener, a timer, a task. It ends when this is destroyed or assigned over, so a
/// member of this type is a slot that holds one subscription at a time. Keep it, hand it to an owner, or Detach it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Disposable> target);
    /// A subscription whose end runs `onDispose`.
    explicit Subscription(Action onDispose);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Dispose();
    /// False once it has ended, for whatever reason.
    bool IsActive() const { return _target && !_target->IsDisposed(); }
    /// A second handle: whichever of the two is disposed first ends it.
    Subscription Share() const { return Subscription(_target); }

    /// Ends when the owner is destroyed; at once when the owner is absent.
    void AddTo(const Object* owner);
    void AddTo(const AnyRef& owner);
    void AddTo(CompositeDisposable& owner);
    /// Ends when the owner's scene object becomes inactive or, for a behaviour, at the frame after it is disabled.
    /// Ends at once when the owner is not running now.
    void AddToOnDisable(const Object* owner);
    void AddToOnDisable(const AnyRef& owner);
    /// Runs until it ends by itself or the engine is reset. Its callbacks must not capture anything that can die.
    void Detach();

private:
    std::shared_ptr<Disposable> _target;
};

/// Subscriptions that end together, in the order they were added.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    ~CompositeDisposable();

    void Add(Subscription subscription);
    /// Ends everything it holds and stays usable.
    void Clear();
    /// Ends everything it holds, and from now on whatever is added.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// How many are still running.
    int Count() const;

private:
    std::vector<Subscription> _items;
    bool _disposed = false;
};

namespace detail {
void DisposeDetachedSubscriptions();
}

}  // namespace paxhaven
