#pragma once

#include <vector>

#include "engine/reactive/observable.h"

// The game's small stream operators. The commonest ones are members of Observable and Subscription.

namespace paxhaven {

/// Whether any, or every, latest value is true: once all streams have one, then at each change.
Observable<bool> Any(const std::vector<Observable<bool>>& streams);
Observable<bool> All(const std::vector<Observable<bool>>& streams);

/// Whether `check(item)` holds for every item.
template <class Items, class Check>
Observable<bool> ToBoolean(const Items& items, Check check, bool defaultIfEmpty) {
    std::vector<Observable<bool>> streams;
    for (const auto& item : items) streams.push_back(check(item));
    return streams.empty() ? Observable<bool>::Return(defaultIfEmpty) : All(streams);
}

/// Either action may be empty.
Subscription SubscribeWithTwoActions(const Observable<bool>& source, Action onTrue, Action onFalse);
Subscription WhereTrueOnceSubscribe(const Observable<bool>& source, Action action);
Subscription WhereTrueOnceSubscribeAtEndOfFrame(const Observable<bool>& source, Action action);

/// Follows `select(value)` while the latest value passes the predicate, and nothing while it does not.
template <class T, class Predicate, class Selector>
auto SwitchWhen(const Observable<T>& source, Predicate predicate, Selector select) {
    using Inner = Observable<typename stream::ResultOf<Selector, T>::ValueType>;
    return source.SelectSwitch([predicate, select](const T& value) mutable {
        return stream::Call(predicate, value) ? Inner(stream::Call(select, value)) : Inner::Never();
    });
}

/// Subscribes to `next` anew each time the condition says true, and leaves it when it says false.
template <class T>
Observable<T> SwitchWhenTrue(const Observable<bool>& condition, const Observable<T>& next) {
    return condition.SelectSwitch([next](bool on) { return on ? next : Observable<T>::Never(); });
}

template <class T>
Observable<T> SwitchWhenFalse(const Observable<bool>& condition, const Observable<T>& next) {
    return SwitchWhenTrue(condition.Not(), next);
}

/// Without the condition neither stream is subscribed, and the result is one default value.
template <class T, class Other>
Observable<Other> ContinueWithIf(const Observable<T>& source, const Observable<Other>& other, bool condition) {
    return condition ? source.ContinueWith(other) : Observable<Other>::Return();
}

/// Each Ptr, Ref or model as a `Result`; empty when it is not one.
template <class Result, class T>
auto CastSafe(const Observable<T>& source) {
    return source.Select([](const T& value) { return value.template As<Result>(); });
}

}  // namespace paxhaven
