#pragma once

#include "datastores/badges/notification_badge_tree_element.h"
#include "foundation/reactive/collection_streams.h"

namespace paxhaven {

/// Clears the tree, then keeps a leaf of count 1 at `pathOf(item)` for each item of the collection.
template <class T, class PathSelector>
Subscription AttachToTreeElement(const ReactiveCollection<T>& source, const Ref<NotificationBadgeTreeElement>& element,
                                 PathSelector pathOf) {
    element->Clear();
    return ObserveCollectionOperations(source).Subscribe([element, pathOf](CollectionOperation change, const T& item) {
        if (change == CollectionOperation::Clear) {
            element->Clear();
        } else if (change == CollectionOperation::Remove) {
            element->Remove(pathOf(item));
        } else {
            element->AddOrUpdate(pathOf(item), 1);
        }
    });
}

}  // namespace paxhaven
