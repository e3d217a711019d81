#pragma once

#include <memory>
#include <optional>

#include "engine/reactive/reactive_dictionary.h"
#include "foundation/reactive/collection_streams.h"

// Streams over a reactive dictionary. One that is subscribed after the dictionary is gone is empty.

namespace paxhaven {

namespace detail {

template <class K, class V>
Observable<std::pair<K, V>> EntriesOf(const Observable<DictionaryItemEvent<K, V>>& events) {
    return events.Select([](const DictionaryItemEvent<K, V>& event) { return std::pair(event.Key, event.Value); });
}

template <class K, class V>
Observable<std::pair<CollectionOperation, std::pair<K, V>>> FutureOperations(const ReactiveDictionary<K, V>& entries) {
    using enum CollectionOperation;
    const auto updated = entries.ObserveReplace().Select(
        [](const DictionaryReplaceEvent<K, V>& event) { return std::pair(event.Key, event.NewValue); });
    return Merge(AsOperation(Add, EntriesOf(entries.ObserveAdd())),
                 AsOperation(Remove, EntriesOf(entries.ObserveRemove())), AsOperation(Update, updated),
                 AsOperation(Clear, entries.ObserveReset().Select([] { return std::pair<K, V>(); })));
}

template <class K, class V>
Observable<std::pair<K, V>> PresentEntries(const ReactiveDictionary<K, V>& dictionary) {
    return DeferOver(dictionary, [](const ReactiveDictionary<K, V>& entries) {
        return Observable<std::pair<K, V>>::From({entries.begin(), entries.end()});
    });
}

}  // namespace detail

/// The entries present at subscription, then each added one.
template <class K, class V>
Observable<std::pair<K, V>> ObserveAddStartingWithCurrentItems(const ReactiveDictionary<K, V>& dictionary) {
    return detail::EntriesOf(dictionary.ObserveAdd()).Merge(detail::PresentEntries(dictionary));
}

/// A copy of the entries at subscription and after each change.
template <class K, class V>
Observable<OrderedMap<K, V>> ObserveCollectionChanges(const ReactiveDictionary<K, V>& dictionary) {
    return detail::DeferOver(dictionary, [](const ReactiveDictionary<K, V>& entries) {
        return Merge(entries.ObserveCountChanged().AsUnit(), entries.ObserveReplace().AsUnit(),
                     Observable<Unit>::Return())
            .Select([weak = entries.WeakSelf()] { return weak->Items(); });
    });
}

/// The present entries as additions, then every change.
template <class K, class V>
Observable<std::pair<CollectionOperation, std::pair<K, V>>> ObserveCollectionOperations(
    const ReactiveDictionary<K, V>& dictionary) {
    return detail::FutureOperations(dictionary)
        .Merge(detail::AsOperation(CollectionOperation::Add, detail::PresentEntries(dictionary)));
}

/// The present value of one key as an addition, then its changes. Clearing the dictionary is reported as a removal of
/// the value last given, so that a subscriber never keeps one that the dictionary no longer has.
template <class K, class V>
Observable<std::pair<CollectionOperation, V>> ObserveValueChangeForKey(const ReactiveDictionary<K, V>& dictionary,
                                                                       const std::type_identity_t<K>& key) {
    using enum CollectionOperation;
    using Changes = Observable<std::pair<CollectionOperation, V>>;
    return detail::DeferOver(dictionary, [key](const ReactiveDictionary<K, V>& entries) {
        auto present = entries.ContainsKey(key) ? std::optional(entries[key]) : std::nullopt;
        const auto forKey = [key, latest = std::make_shared<std::optional<V>>(present)](CollectionOperation operation,
                                                                                        const std::pair<K, V>& entry) {
            if (operation == Clear)
                return *latest ? Changes::Return({Remove, *std::exchange(*latest, std::nullopt)}) : Changes::Empty();
            if (entry.first != key) return Changes::Empty();
            *latest = operation == Remove ? std::nullopt : std::optional(entry.second);
            return Changes::Return({operation, entry.second});
        };
        const Changes changes = detail::FutureOperations(entries).SelectMany(forKey);
        return present ? changes.StartWith({Add, *present}) : changes;
    });
}

}  // namespace paxhaven
