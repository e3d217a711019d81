#pragma once

#include "foundation/reactive/collection_streams.h"
#include "progression/missions/mission.h"

// What the kinds of missions share. Each kind is a data class that content names, declared first, and the mission
// that it makes.

namespace paxhaven {

/// A mission whose data is of the kind's own class, which names it a friend.
template <class TData>
class MissionOf : public Mission {
protected:
    const TData& Config() const { return static_cast<const TData&>(Data()); }
};

/// The items added to a collection from now on and, when `withPresent`, those in it first.
template <class T>
Observable<T> Arrivals(const ReactiveCollection<T>& collection, bool withPresent) {
    if (withPresent) return ObserveAddStartingWithCurrentItems(collection);
    return collection.ObserveAdd().Select([](const CollectionItemEvent<T>& event) { return event.Value; });
}

/// Whether a list names a value; an empty list names all of them.
template <class List, class Value>
bool AcceptsAny(const List& list, const Value& value) {
    return list.empty() || std::ranges::find(list, value) != list.end();
}

}  // namespace paxhaven
