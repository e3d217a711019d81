/*
 * Keeps a vector and announces its edits through Subjects, one per kind of change plus one for the
 * count. Each mutator finishes its edit of `_items` before it publishes, so a handler that reads
 * the collection sees the new state. Add goes through Insert and Remove through RemoveAt, which
 * keeps checks and events in one place. Handlers run inside the mutating call and may edit the
 * list again, so the count is read afresh when it is published.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

template <class T>
struct CollectionItemEvent {
    int Index;
    T Value;
};

template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue, NewValue;
};

template <class T>
struct CollectionMoveEvent {
    int OldIndex, NewIndex;
    T Value;
};

/// A list that tells of each change once it is made, and then of its new count. Hand it out by const reference.
/// An index out of range throws. Loop over `ToList()` when the loop may change it.
template <class T>
class ReactiveCollection {
public:
    using value_type = T;

    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    // A copied Subject is the same subject, so a copied collection would publish to the
    // subscribers of the first.
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    const std::vector<T>& Items() const { return _items; }
    std::vector<T> ToList() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    decltype(auto) operator[](int index) const { return _items.at(index); }
    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("insertion outside the collection");
        _items.insert(_items.begin() + index, item);
        _added.OnNext({index, std::move(item)});
        // When an add handler itself adds one item to a list that was empty, the inner call
        // publishes 2 and this one then publishes 2 again, not 1.
        _counted.OnNext(Count());
    }
    /// Removes the first equal item, if there is one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        // Extract is done before OnNext starts, and a bad index throws there, before anything has
        // changed.
        _removed.OnNext({index, Extract(index)});
        _counted.OnNext(Count());
    }
    void Set(int index, T item) {
        T old = _items.at(index);
        _items[index] = item;
        _replaced.OnNext({index, std::move(old), std::move(item)});
    }
    void Move(int oldIndex, int newIndex) {
        if (newIndex < 0 || newIndex >= Count()) throw std::out_of_range("move outside the collection");
        T item = Extract(oldIndex);
        // The list is one shorter here, so the highest newIndex allowed above is now its end. With
        // [A, B, C], Move(0, 2) leaves [B, C] and inserts at 2, giving [B, C, A]: newIndex is the
        // place in the finished list.
        _items.insert(_items.begin() + newIndex, item);
        _moved.OnNext({oldIndex, newIndex, std::move(item)});
    }
    void Clear() {
        // The old items live on in `cleared` until the handlers have run. An empty list still
        // sends the reset, but no count.
        const std::vector<T> cleared = std::exchange(_items, {});
        _reset.Trigger();
        if (!cleared.empty()) _counted.OnNext(Count());
    }

    Observable<CollectionItemEvent<T>> ObserveAdd() const { return _added; }
    Observable<CollectionItemEvent<T>> ObserveRemove() const { return _removed; }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replaced; }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return _moved; }
    Observable<Unit> ObserveReset() const { return _reset; }
    /// With `notifyCurrentCount`, subscribe while the collection lives.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) return _counted;
        return Observable<int>::Defer([this] { return _counted.StartWith(Count()); });
    }

    /// For a stream or a timer that may outlive it.
    Weak<const ReactiveCollection> WeakSelf() const {
        // The deleter is empty, so a locked pointer does not prolong the life of the collection.
        if (!_self) _self.reset(this, [](const ReactiveCollection*) {});
        return _self;
    }

private:
    T Extract(int index) {
        T item = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        return item;
    }

    std::vector<T> _items;
    Subject<CollectionItemEvent<T>> _added, _removed;
    Subject<CollectionReplaceEvent<T>> _replaced;
    Subject<CollectionMoveEvent<T>> _moved;
    Subject<Unit> _reset;
    Subject<int> _counted;
    // Declared last and so destroyed first: its hold ends before the subjects and the items go.
    mutable std::shared_ptr<const ReactiveCollection> _self;
};

}  // namespace paxhaven
