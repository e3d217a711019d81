/*
 * Keeps listeners in chains by event name, each chain tied to one argument signature, and runs
 * them on the broadcaster's own call. Subscriptions and target methods both end up in Add, and
 * differ only in what keeps the listener alive. The end of an owner doesn't touch the table: its
 * listeners are pruned when Find next looks up their name.
 */
#include "foundation/events/messenger.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace paxhaven {

struct Messenger::Table {
    struct Chain {
        const std::type_info* signature = nullptr;
        std::vector<Listener> listeners;
    };

    /// Null for a name that nobody listens to any more.
    Chain* Find(std::string_view name) {
        const auto found = chains.find(name);
        if (found == chains.end()) return nullptr;
        // Erases listeners but leaves the map entry, so PrintEventTable can call this while it
        // iterates over the chains.
        std::erase_if(found->second.listeners, [](const Listener& listener) { return !listener.IsAlive(); });
        return found->second.listeners.empty() ? nullptr : &found->second;
    }

    Chain* FindToChange(Key key, std::string_view verb, std::string_view participle) {
        Chain* chain = Find(key.name);
        // A chain with no live listeners comes back as null, so its old signature no longer binds
        // and Add may give the name a new one.
        if (!chain || *chain->signature == key.signature) return chain;
        throw ListenerException(
            fmt::format("Attempting to {} listener with inconsistent signature for event type {}. Current listeners "
                        "have type {} and listener being {} has type {}",
                        verb, key.name, TypeNameOf(*chain->signature), participle, TypeNameOf(key.signature)));
    }

    std::map<std::string, Chain, std::less<>> chains;
    std::set<std::string> permanentNames;
};

Messenger::Table& Messenger::TheTable() {
    static Static<Table> table;
    return *table;
}

Subscription Messenger::Subscribe(Key key, ErasedCallback callback) {
    // The subscription owns the callback, so what that captures is let go as soon as it ends.
    const auto owned = std::make_shared<ErasedCallback>(std::move(callback));
    // Captures a plain pointer: a shared one stored in the table would keep its own owner from
    // ever expiring. Deliver's lock keeps it valid during the call.
    const auto call = [callback = owned.get()](const void* arguments) {
        if (*callback) (*callback)(arguments);
    };
    Add(key, {.callback = call, .shared = owned});
    return Subscription([owned] { *owned = nullptr; });
}

void Messenger::Add(Key key, Listener listener) {
    Table::Chain* chain = TheTable().FindToChange(key, "add", "added");
    if (!chain) chain = &TheTable().chains[std::string(key.name)];
    chain->signature = &key.signature;
    chain->listeners.push_back(std::move(listener));
}

void Messenger::Remove(Key key, const ListenerId& id) {
    Table::Chain* chain = TheTable().FindToChange(key, "remove", "removed");
    if (!chain) return;
    auto& listeners = chain->listeners;
    // Searches from the back. In A, B, A the match for A is index 2, `base()` is one past it, and
    // std::prev steps back to erase that one.
    const auto last = std::ranges::find(listeners.rbegin(), listeners.rend(), id, &Listener::id);
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
}

void Messenger::Deliver(Key key, const void* arguments) {
    const Table::Chain* chain = TheTable().Find(key.name);
    if (!chain) return;
    if (*chain->signature != key.signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster: {} vs {}",
            key.name, TypeNameOf(*chain->signature), TypeNameOf(key.signature)));
    }
    // Iterates over a copy, since a listener may add, remove or clean up and so change the chain.
    // Each one's life is checked again just before its call, because an earlier listener may have
    // ended it.
    for (const Listener& listener : std::vector(chain->listeners)) {
        const auto keepAlive = listener.shared.lock();
        if (listener.IsAlive()) listener.callback(arguments);
    }
}

void Messenger::MarkAsPermanent(std::string_view name) {
    TheTable().permanentNames.emplace(name);
}

void Messenger::Cleanup() {
    Table& table = TheTable();
    // Live listeners go too; the permanent marks themselves stay for later cleanups.
    std::erase_if(table.chains, [&](const auto& entry) { return !table.permanentNames.contains(entry.first); });
}

void Messenger::PrintEventTable() {
    Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, chain] : TheTable().chains) {
        if (TheTable().Find(name)) Log::Info(fmt::format("\t\t\t{}\t\t{}", name, TypeNameOf(*chain.signature)));
    }
    Log::Info("\n");
}

}  // namespace paxhaven
