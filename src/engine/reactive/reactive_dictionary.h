/*
 * Maps keys to values and publishes adds, removals, replacements, resets and counts through
 * Subjects. Each edit of `_items` is complete before its first event goes out, so a handler
 * already reads the new state. Set hands an absent key to Add, and so sends either an add with a
 * count or a replacement without one. Handlers run inside the call and may edit the map again.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/ptr.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

template <class K, class V>
struct DictionaryItemEvent {
    K Key;
    V Value;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue, NewValue;
};

/// An insertion-ordered map that tells of each change once it is made. Hand it out by const reference.
template <class K, class V>
class ReactiveDictionary {
public:
    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    const OrderedMap<K, V>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    bool ContainsKey(const K& key) const { return _items.contains(key); }
    /// Throws when the key is absent.
    const V& operator[](const K& key) const { return _items.at(key); }
    V GetValueOrDefault(const K& key, V fallback = {}) const { return ContainsKey(key) ? _items.at(key) : fallback; }

    /// Throws when the key is present.
    void Add(K key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
        // The map gets copies, since the event below takes the originals by move.
        _items.emplace(key, value);
        _added.OnNext({std::move(key), std::move(value)});
        _counted.OnNext(Count());
    }
    /// Adds, or replaces even by an equal value.
    void Set(K key, V value) {
        if (!ContainsKey(key)) return Add(std::move(key), std::move(value));
        // `old` takes the former value out while the map gets a copy of the new one. The size
        // stays the same, so no count follows.
        V old = std::exchange(_items.at(key), value);
        _replaced.OnNext({std::move(key), std::move(old), std::move(value)});
    }
    // The key is taken by value because a caller may pass one that lives in the map: erase
    // destroys that one, while this copy still serves the event.
    bool Remove(K key) {
        if (!ContainsKey(key)) return false;
        V value = std::move(_items.at(key));
        _items.erase(key);
        _removed.OnNext({std::move(key), std::move(value)});
        _counted.OnNext(Count());
        return true;
    }
    void Clear() {
        // Swapping in an empty map first means that entries added by a reset handler stay.
        const OrderedMap<K, V> cleared = std::exchange(_items, {});
        _reset.Trigger();
        if (!cleared.empty()) _counted.OnNext(Count());
    }

    Observable<DictionaryItemEvent<K, V>> ObserveAdd() const { return _added; }
    Observable<DictionaryItemEvent<K, V>> ObserveRemove() const { return _removed; }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return _replaced; }
    Observable<Unit> ObserveReset() const { return _reset; }
    /// With `notifyCurrentCount`, subscribe while the dictionary lives.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) return _counted;
        // The count is read at each subscription, not when this method is called: one who
        // subscribes after three adds to an empty map starts with 3.
        return Observable<int>::Defer([this] { return _counted.StartWith(Count()); });
    }

    /// For a stream or a timer that may outlive it.
    Weak<const ReactiveDictionary> WeakSelf() const {
        // Made on the first call. It owns nothing, so locking it shows that the dictionary is
        // there but does not keep it there.
        if (!_self) _self.reset(this, [](const ReactiveDictionary*) {});
        return _self;
    }

private:
    OrderedMap<K, V> _items;
    Subject<DictionaryItemEvent<K, V>> _added, _removed;
    Subject<DictionaryReplaceEvent<K, V>> _replaced;
    Subject<Unit> _reset;
    Subject<int> _counted;
    mutable std::shared_ptr<const ReactiveDictionary> _self;
};

}  // namespace paxhaven
