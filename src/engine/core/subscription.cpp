/*
 * Lets running things be ended by handle, by owner or at a reset. Handles share one Disposable,
 * whose flag is set before its OnDispose runs, so the first Dispose wins and later ones do
 * nothing. Given an owner, AddTo moves the handle into a CompositeDisposable and leaves the
 * caller's empty; Detach does so with a static one that a reset drops.
 */
#include "engine/core/subscription.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<CompositeDisposable> detached;

class ActionDisposable final : public Disposable {
public:
    explicit ActionDisposable(Action action) : _action(std::move(action)) {}

private:
    void OnDispose() noexcept override {
        // Moved out, so that the captures are released as soon as the action has run.
        if (const Action action = std::move(_action)) RunGuarded(action);
    }

    Action _action;
};

}  // namespace

void Disposable::Dispose() noexcept {
    if (!std::exchange(_disposed, true)) OnDispose();
}

Subscription::Subscription(std::shared_ptr<Disposable> target) : _target(std::move(target)) {}

Subscription::Subscription(Action onDispose) : _target(std::make_shared<ActionDisposable>(std::move(onDispose))) {}

Subscription::Subscription(Subscription&& other) noexcept = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Moving onto itself would otherwise end the subscription.
    if (this == &other) return *this;
    // Ends the old target on return, when the new one is already in place.
    const Subscription replaced(std::exchange(_target, std::move(other._target)));
    return *this;
}

Subscription::~Subscription() {
    Dispose();
}

void Subscription::Dispose() {
    // The handle lets go first, so what runs at the end may destroy or refill it.
    if (const auto target = std::move(_target)) target->Dispose();
}

void Subscription::AddTo(const Object* owner) {
    if (owner) return AddTo(owner->Lifetime());
    Dispose();
}

void Subscription::AddTo(const AnyRef& owner) {
    AddTo(owner.GetObject());
}

void Subscription::AddTo(CompositeDisposable& owner) {
    owner.Add(std::move(*this));
}

void Subscription::AddToOnDisable(const Object* owner) {
    if (owner && owner->IsAlive()) return owner->KeepUntilDisabled(std::move(*this));
    Log::Warning("[Stream.Runtime] Unexpected call to AddToOnDisable with null behaviour.");
    Dispose();
}

void Subscription::AddToOnDisable(const AnyRef& owner) {
    AddToOnDisable(owner.GetObject());
}

void Subscription::Detach() {
    AddTo(*detached);
}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Subscription subscription) {
    // A subscription that comes too late ends as the parameter is destroyed.
    if (_disposed || !subscription.IsActive()) return;
    if (_items.size() == _items.capacity()) {
        // What ended by itself is forgotten here, so a long-lived owner does not grow.
        std::erase_if(_items, [](const Subscription& item) { return !item.IsActive(); });
        // Of 8 items with 3 ended, 5 stay and get room for 10; with only 2 left, the old room
        // serves.
        _items.reserve(_items.size() * 2);
    }
    _items.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
    for (Subscription& item : std::exchange(_items, {})) item.Dispose();
}

void CompositeDisposable::Dispose() {
    // Set first, so that whatever an ending item adds ends at once.
    _disposed = true;
    Clear();
}

int CompositeDisposable::Count() const {
    return static_cast<int>(std::ranges::count_if(_items, &Subscription::IsActive));
}

void detail::DisposeDetachedSubscriptions() {
    detached.Drop();
}

}  // namespace paxhaven
