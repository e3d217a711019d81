#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/collection_streams.h"

namespace paxhaven {

/// The present selection of a list. The default value means none.
template <class T>
class SelectedItem : public Asset {
    REFLECTED(SelectedItem, Asset) REFLECT_HERE();

public:
    Observable<T> GetObservable() const { return _property; }
    const T& Value() const { return _property.Value(); }
    void SetSelection(T item) { _property.SetValue(std::move(item)); }
    void ClearSelection() { SetSelection(T()); }

    /// At the end of this frame, and of each in which the collection changes, selects the first `select(item)` that
    /// equals the selection, or none. `equal` is also asked while nothing is selected.
    template <class Item, class Selector, class Equality>
    Subscription LinkToReactiveCollection(const ReactiveCollection<Item>& collection, Selector select, Equality equal) {
        return ObserveCollectionChanges(collection)
            .ThrottleToEndOfFrame()
            .TakeUntilDestroy(this)
            .Subscribe([this, select, equal](const std::vector<Item>& items) {
                for (const Item& item : items) {
                    if (T value = stream::Call(select, item); equal(value, Value()))
                        return SetSelection(std::move(value));
                }
                ClearSelection();
            });
    }
    template <class Equality = std::equal_to<>>
    Subscription LinkToReactiveCollection(const ReactiveCollection<T>& collection, Equality equal = {}) {
        return LinkToReactiveCollection(collection, std::identity(), std::move(equal));
    }

private:
    ReactiveProperty<T> _property;
};

}  // namespace paxhaven
