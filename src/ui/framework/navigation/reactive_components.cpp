/*
 * Keeps a single subscription to the stream from Updates() and ties its end to an owner. OnCreate
 * and OnEnable both ask SubscribeAt, which acts for the moment that DisposeLifecycle() names,
 * unless DelaySubscription leaves the call to the owner.
 */
#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

REFLECT(ReactiveComponent, DelaySubscription);

void ReactiveComponent::SubscribeAt(DisposableLifecycleMode moment) {
    if (DisposeLifecycle() == moment && !DelaySubscription) Subscribe();
}

void ReactiveComponent::Subscribe(const Component* componentToAddTo, const Action& doOnSubscribe,
                                  const Action& doOnUnsubscribe) {
    // Ends the earlier subscription first, so calling this again replaces it instead of updating
    // the widget twice.
    _updates.Dispose();
    Observable<Unit> updates = Updates();
    if (doOnSubscribe) updates = updates.DoOnSubscribe(doOnSubscribe);
    if (doOnUnsubscribe) updates = updates.DoOnUnsubscribe(doOnUnsubscribe);
    _updates = updates.Subscribe();

    const Component* owner = componentToAddTo ? componentToAddTo : this;
    if (DisposeLifecycle() == DisposableLifecycleMode::EnableDisable) return _updates.Share().AddToOnDisable(owner);
    _updates.Share().AddTo(owner);
}

}  // namespace paxhaven
