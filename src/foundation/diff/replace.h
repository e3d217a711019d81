#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/diff/diff_util.h"

// Bringing a reactive collection to a new content by the fewest changes, so that a list view keeps its other rows.

namespace paxhaven {

/// A replacement in Override mode is dropped when another is asked for before it is applied.
ENUM(ReplacingMode, Queue = 0, Override = 10);

/// How an old item and a new one are compared.
template <class T>
struct ItemComparer {
    /// Whether they stand for the same thing; by default, whether they are equal.
    Function<bool(const T&, const T&)> AreItemsTheSame;
    /// Whether an item that stays may keep its old version; by default it never does.
    Function<bool(const T&, const T&)> AreContentsTheSame;
};

/// Compares two lists, which must outlive it. The payload of a change is the new item.
template <class T>
class DiffUtilCallbackAdapter final : public DiffUtil::Callback {
public:
    DiffUtilCallbackAdapter(const std::vector<T>& oldList, const std::vector<T>& newList, ItemComparer<T> comparer)
        : _oldList(oldList), _newList(newList), _comparer(std::move(comparer)) {}

    int GetOldListSize() const override { return static_cast<int>(_oldList.size()); }
    int GetNewListSize() const override { return static_cast<int>(_newList.size()); }
    bool AreItemsTheSame(int x, int y) const override {
        const auto& same = _comparer.AreItemsTheSame;
        return same ? same(_oldList[x], _newList[y]) : stream::AreEqual(_oldList[x], _newList[y]);
    }
    bool AreContentsTheSame(int x, int y) const override {
        return _comparer.AreContentsTheSame && _comparer.AreContentsTheSame(_oldList[x], _newList[y]);
    }
    const void* GetChangePayload(int, int y) const override { return &_newList[y]; }

private:
    const std::vector<T>& _oldList;
    const std::vector<T>& _newList;
    ItemComparer<T> _comparer;
};

/// Applies the operations to a collection, one item at a time.
template <class T>
class ReactiveCollectionReplaceDispatcher final : public IListUpdateCallback {
public:
    ReactiveCollectionReplaceDispatcher(ReactiveCollection<T>& collection, const std::vector<T>& newValues)
        : _collection(collection), _newValues(newValues) {}

    void OnInserted(int index, int count, int newIndex) override {
        index = std::clamp(index, 0, _collection.Count());
        for (int i = count - 1; i >= 0; --i) _collection.Insert(index, _newValues[newIndex + i]);
    }
    void OnRemoved(int index, int count) override {
        for (int i = count - 1; i >= 0; --i) _collection.RemoveAt(index + i);
    }
    void OnMoved(int from, int to) override { _collection.Move(from, to); }
    void OnChanged(int index, int count, const void* payload) override {
        for (int i = 0; payload && i < count; ++i) _collection.Set(index + i, *static_cast<const T*>(payload));
    }

private:
    ReactiveCollection<T>& _collection;
    const std::vector<T>& _newValues;
};

namespace detail {
Observable<Unit> ScheduleReplacement(std::weak_ptr<const void> collection, ReplacingMode mode, Action apply);
}

template <class T>
void ReplaceImmediate(ReactiveCollection<T>& collection, std::vector<T> newValues, bool detectMoves = true,
                      ItemComparer<T> comparer = {}) {
    const DiffUtilCallbackAdapter<T> callback(collection.Items(), newValues, std::move(comparer));
    ReactiveCollectionReplaceDispatcher<T> dispatcher(collection, newValues);
    DiffUtil::CalculateDiff(callback, detectMoves).DispatchUpdatesTo(dispatcher);
}

/// Replaces in the frame after each subscription, in the order of subscription, and then fires. It stays silent when
/// it is overridden or the collection is gone by then.
template <class T>
Observable<Unit> ReplaceObservable(ReactiveCollection<T>& collection, std::vector<T> newValues, bool detectMoves = true,
                                   ItemComparer<T> comparer = {}, ReplacingMode mode = ReplacingMode::Queue) {
    return detail::ScheduleReplacement(collection.WeakSelf(), mode, [=, &collection, newValues = std::move(newValues)] {
        ReplaceImmediate(collection, newValues, detectMoves, comparer);
    });
}

template <class T>
void Replace(ReactiveCollection<T>& collection, std::vector<T> newValues, bool detectMoves = true,
             ItemComparer<T> comparer = {}, ReplacingMode mode = ReplacingMode::Queue) {
    ReplaceObservable(collection, std::move(newValues), detectMoves, std::move(comparer), mode).Subscribe().Detach();
}

/// Puts the value in the place of the item that equals it.
template <class T>
void Replace(ReactiveCollection<T>& collection, const T& value) {
    const int index = collection.IndexOf(value);
    if (index < 0) return Log::Error("Couldn't replace element in collection. Element not found.");
    collection.Set(index, value);
}

}  // namespace paxhaven
