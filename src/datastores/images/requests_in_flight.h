#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/reactive/observable.h"

namespace paxhaven::images {

/// Lets all who ask for one key at the same time share one request of a single value.
template <class T>
class RequestsInFlight {
public:
    /// Subscribe to the result at once. `request` is only used when none is under way for the key.
    Observable<T> Join(const std::string& key, const Observable<T>& request) {
        if (const auto found = _entries->find(key); found != _entries->end()) return found->second.stream;

        // It leaves before its outcome is delivered, so that a subscriber who tries again starts a new one.
        const Action leave = [entries = std::weak_ptr(_entries), key, id = ++_lastId] {
            if (const auto held = entries.lock(); held && held->contains(key) && held->at(key).id == id)
                held->erase(key);
        };
        const Observable<T> shared = request.Do(leave).DoOnTerminate(leave).Finally(leave).Share();
        _entries->emplace(key, Entry{shared, _lastId});
        return shared;
    }

private:
    struct Entry {
        Observable<T> stream;
        int id;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
    int _lastId = 0;
};

}  // namespace paxhaven::images
