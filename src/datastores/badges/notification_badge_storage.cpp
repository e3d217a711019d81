/*
 * Holds the set of seen badge keys in memory and mirrors it to a database table. The table is read
 * on the first subscription or change, once the database is ready. Changes made before that apply
 * to memory at once and are replayed over the loaded rows, then written. Collection observers hear
 * nothing until this merge is done.
 */
#include "datastores/badges/notification_badge_storage.h"

#include "datastores/badges/database_manager.h"

namespace paxhaven {

REFLECT(NotificationBadgeStorage);
REFLECT(NotificationBadgeDatabaseStorage, _tableName);

// The leading false stands for "not seen" and is itself skipped. A seen key gives false, true and
// so emits true at once; an unseen key gives false, false and stays silent until it is seen.
Observable<bool> NotificationBadgeStorage::ObserveItemChanges(const std::string& key) {
    return ObserveCollectionChanges()
        .Select([self = Ref(this), key] { return self->Contains(key); })
        .StartWith(false)
        .DistinctUntilChanged()
        .SkipFirst();
}

Observable<Unit> NotificationBadgeDatabaseStorage::ObserveCollectionChanges() {
    // Deferred, so the table is read when someone subscribes, not when the stream is asked for.
    return Observable<Unit>::Defer([self = Ref(this)] {
        self->LoadDatabaseTableIfNecessary();
        return self->_isInitialized.WhereTrueOnce().SelectMany([self] { return self->_changed.StartWith({}); });
    });
}

void NotificationBadgeDatabaseStorage::Set(const SeenKeys& keys) {
    LoadDatabaseTableIfNecessary();
    bool changed = false;
    for (const auto& [key, seen] : keys) {
        // Before the table is read, only the last change of each key is kept, to be laid over what the table holds.
        if (!_isInitialized.Value()) _changedBeforeLoad.insert_or_assign(key, seen);
        // Skips a key that already has the wanted state. Before the load this knows only memory,
        // which is why the change was recorded above first: the table may still hold a key that is
        // reset here.
        if (seen ? !_seen.insert(key).second : _seen.erase(key) == 0) continue;
        changed = true;
        if (_isInitialized.Value()) Queue(key, seen);
    }
    // One signal for the whole batch, so observers recount once however many keys changed.
    if (changed) _changed.Trigger();
}

void NotificationBadgeDatabaseStorage::CheckContent(ContentCheck& check) const {
    check.Require(!_tableName.empty(), "a badge store needs a table name");
}

void NotificationBadgeDatabaseStorage::LoadDatabaseTableIfNecessary() {
    // Stops a second read while the first is waiting or after it is done.
    if (_isInitialized.Value() || _loading.IsActive()) return;
    _loading = DatabaseManager::Instance().WhenReady().TakeUntilDestroy(this).Subscribe([this] {
        for (std::string& key : DatabaseManager::Instance().SelectAll(_tableName)) _seen.insert(std::move(key));
        // What the player saw or reset while the file was not yet open is written like any later change.
        for (const auto& [key, seen] : std::exchange(_changedBeforeLoad, {})) {
            if (seen) {
                _seen.insert(key);
            } else {
                _seen.erase(key);
            }
            Queue(key, seen);
        }
        // Comes last, because it releases the waiting observers, who must find the merged set.
        _isInitialized.SetValue(true);
    });
}

void NotificationBadgeDatabaseStorage::Queue(const std::string& key, bool seen) const {
    DatabaseManager& manager = DatabaseManager::Instance();
    seen ? manager.QueueReplaceQuery(_tableName, key) : manager.QueueDeleteQuery(_tableName, key);
}

}  // namespace paxhaven
