#pragma once

#include <tuple>
#include <utility>

#include "engine/core/enum.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/reactive_collection.h"

// Streams over a reactive collection. One that is subscribed after the collection is gone is empty.

namespace paxhaven {

/// Clear comes with a default item. Only dictionaries report Update.
ENUM(CollectionOperation, Add, Remove, Update, Clear);

namespace detail {

/// Asks `make(collection)` for the stream at each subscription.
template <class Collection, class Factory>
auto DeferOver(const Collection& collection, Factory make) {
    using Result = decltype(make(collection));
    return Result::Defer([weak = collection.WeakSelf(), make] { return weak ? make(*weak.Lock()) : Result::Empty(); });
}

template <class T>
Observable<std::pair<CollectionOperation, T>> AsOperation(CollectionOperation operation, const Observable<T>& items) {
    return items.Select([operation](const T& item) { return std::pair(operation, item); });
}

template <class T>
Observable<T> ValuesOf(const Observable<CollectionItemEvent<T>>& events) {
    return events.Select([](const CollectionItemEvent<T>& event) { return event.Value; });
}

}  // namespace detail

/// The items present at subscription, then each added one.
template <class T>
Observable<CollectionItemEvent<T>> ObserveAddEventStartingWithCurrentItems(const ReactiveCollection<T>& collection) {
    return detail::DeferOver(collection, [](const ReactiveCollection<T>& items) {
        std::vector<CollectionItemEvent<T>> present;
        for (int index = 0; index < items.Count(); ++index) present.push_back({index, items[index]});
        // Listening starts first, so that nothing a handler adds meanwhile is missed.
        return items.ObserveAdd().Merge(Observable<CollectionItemEvent<T>>::From(std::move(present)));
    });
}

template <class T>
Observable<T> ObserveAddStartingWithCurrentItems(const ReactiveCollection<T>& collection) {
    return detail::ValuesOf(ObserveAddEventStartingWithCurrentItems(collection));
}

template <class T, class OnAdded, class OnRemoved>
Subscription SubscribeToModifications(const ReactiveCollection<T>& collection, OnAdded onAdded, OnRemoved onRemoved) {
    return detail::ValuesOf(collection.ObserveAdd())
        .Do(std::move(onAdded))
        .Merge(detail::ValuesOf(collection.ObserveRemove()).Do(std::move(onRemoved)))
        .Subscribe();
}

/// Each removal, replacement, clear and move: every change but an addition.
template <class T>
Observable<Unit> ObserveChangesButAdditions(const ReactiveCollection<T>& collection) {
    return detail::DeferOver(collection, [](const ReactiveCollection<T>& items) {
        return Merge(items.ObserveRemove().AsUnit(), items.ObserveReplace().AsUnit(), items.ObserveReset(),
                     items.ObserveMove().AsUnit());
    });
}

/// A copy of the items at subscription, and after each change but a move.
template <class T>
Observable<std::vector<T>> ObserveCollectionChanges(const ReactiveCollection<T>& collection) {
    return detail::DeferOver(collection, [](const ReactiveCollection<T>& items) {
        return Merge(items.ObserveCountChanged().AsUnit(), items.ObserveReplace().AsUnit(), Observable<Unit>::Return())
            .Select([weak = items.WeakSelf()] { return weak->ToList(); });
    });
}

/// The present items as additions, then every change but a move. A replacement is a removal and an addition.
template <class T>
Observable<std::pair<CollectionOperation, T>> ObserveCollectionOperations(const ReactiveCollection<T>& collection) {
    using enum CollectionOperation;
    using Change = std::pair<CollectionOperation, T>;
    return Merge(detail::AsOperation(Remove, detail::ValuesOf(collection.ObserveRemove())),
                 collection.ObserveReplace().SelectMany([](const CollectionReplaceEvent<T>& event) {
                     return Observable<Change>::From({{Remove, event.OldValue}, {Add, event.NewValue}});
                 }),
                 collection.ObserveReset().Select([] { return Change(Clear, T()); }),
                 detail::AsOperation(Add, ObserveAddStartingWithCurrentItems(collection)));
}

/// Fires when an equal item is removed or replaced, or the collection is cleared.
template <class T>
Observable<Unit> ObserveLeaving(const ReactiveCollection<T>& collection, const T& item) {
    return Merge(
        collection.ObserveRemove().Where([item](const auto& event) { return event.Value == item; }).AsUnit(),
        collection.ObserveReplace().Where([item](const auto& event) { return event.OldValue == item; }).AsUnit(),
        collection.ObserveReset());
}

/// The values of `select(item)` for each item that passes the filter, from its arrival until it leaves.
template <class T, class Filter, class Selector>
auto ObserveElementsProperty(const ReactiveCollection<T>& collection, Filter filter, Selector select) {
    return ObserveCollectionOperations(collection)
        .Where([filter](CollectionOperation operation, const T& item) {
            return operation == CollectionOperation::Add && stream::Call(filter, item);
        })
        .SelectMany([weak = collection.WeakSelf(), select](CollectionOperation, const T& item) {
            return stream::Call(select, item).TakeUntil(ObserveLeaving(*weak.Lock(), item));
        });
}

template <class T, class Selector>
auto ObserveElementsProperty(const ReactiveCollection<T>& collection, Selector select) {
    return ObserveElementsProperty(collection, [] { return true; }, std::move(select));
}

/// The operations of every parent's child collection, as (operation, parent, child). A parent that leaves takes its
/// children with it. `children(parent)` returns a reference to the collection.
template <class Parent, class Children>
auto ObserveChildCollectionOperations(const ReactiveCollection<Parent>& parents, Children children) {
    using enum CollectionOperation;
    using Child = typename stream::ResultOf<Children, Parent>::value_type;
    using Change = std::tuple<CollectionOperation, Parent, Child>;
    return ObserveCollectionOperations(parents).SelectMany(
        [weak = parents.WeakSelf(), children](CollectionOperation operation, const Parent& parent) {
            if (operation == Clear) return Observable<Change>::Return({Clear, Parent(), Child()});
            const ReactiveCollection<Child>& own = stream::Call(children, parent);
            const auto changes = operation == Add
                                     ? ObserveCollectionOperations(own).TakeUntil(ObserveLeaving(*weak.Lock(), parent))
                                     : detail::AsOperation(Remove, Observable<Child>::From(own.ToList()));
            return changes.Select(
                [parent](CollectionOperation change, const Child& child) { return Change(change, parent, child); });
        });
}

}  // namespace paxhaven
