#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

/// The leaf paths of one family of badges that the player has seen.
class NotificationBadgeStorage : public Asset {
    REFLECTED(NotificationBadgeStorage, Asset);

public:
    using SeenKeys = std::vector<std::pair<std::string, bool>>;

    /// Whether the stored keys have been read. Watching or changing the set reads them.
    virtual const ReadOnlyReactiveProperty<bool>& IsInitialized() const = 0;
    /// Fires once the stored keys are read, at once if they can be, then after every change.
    virtual Observable<Unit> ObserveCollectionChanges() = 0;
    /// True at once when the key is seen, then whether it is at each change.
    Observable<bool> ObserveItemChanges(const std::string& key);

    virtual bool Contains(const std::string& key) const = 0;
    virtual bool IsEmpty() const = 0;
    virtual void Set(const SeenKeys& keys) = 0;
    void Set(const std::string& key, bool seen) { Set(SeenKeys{{key, seen}}); }
    void Remove(const std::string& key) { Set(key, false); }
};

/// Keeps its keys in one table of the DatabaseManager's file.
class NotificationBadgeDatabaseStorage final : public NotificationBadgeStorage {
    REFLECTED(NotificationBadgeDatabaseStorage, NotificationBadgeStorage);

public:
    using NotificationBadgeStorage::Set;

    const ReadOnlyReactiveProperty<bool>& IsInitialized() const override { return _isInitialized; }
    Observable<Unit> ObserveCollectionChanges() override;
    bool Contains(const std::string& key) const override { return _seen.contains(key); }
    bool IsEmpty() const override { return _seen.empty(); }
    void Set(const SeenKeys& keys) override;

private:
    void CheckContent(ContentCheck& check) const override;
    void LoadDatabaseTableIfNecessary();
    void Queue(const std::string& key, bool seen) const;

    std::string _tableName;
    std::unordered_set<std::string> _seen;
    std::map<std::string, bool> _changedBeforeLoad;
    ReactiveProperty<bool> _isInitialized;
    Subject<Unit> _changed;
    Subscription _loading;
};

}  // namespace paxhaven
