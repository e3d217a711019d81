#pragma once

#include "engine/reactive/combine.h"
#include "foundation/reactive/collection_streams.h"

namespace paxhaven {

namespace ReactiveCollectionHelper {

/// Merges `select(item)` of every matching item, present or added later. When any matching item leaves, all the
/// streams followed so far end.
template <class T, class Filter, class Select>
auto ObserveItemPropertyIfExists(const ReactiveCollection<T>& source, Filter filter, Select select) {
    const Observable<Unit> left =
        Merge(source.ObserveRemove().Where([filter](const auto& removed) { return filter(removed.Value); }).AsUnit(),
              source.ObserveReplace()
                  .Where([filter](const auto& replaced) { return replaced.OldValue && filter(replaced.OldValue); })
                  .AsUnit(),
              source.ObserveReset());
    return ObserveAddStartingWithCurrentItems(source).Where(filter).SelectMany(
        [select, left](const T& item) { return select(item).TakeUntil(left); });
}

}  // namespace ReactiveCollectionHelper

}  // namespace paxhaven
