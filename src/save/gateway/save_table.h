#pragma once

#include "engine/core/subscription.h"
#include "engine/reflect/reflected.h"
#include "save/gateway/database_user_save.h"

namespace paxhaven {

/// The operations on the tables of one domain. A subclass says `using SaveTable::SaveTable;`, is reached with
/// `Saved<Subclass>()` and creates its tables from the list in schema.cpp. Its `.cpp` includes database_utils.h.
class SaveTable {
public:
    explicit SaveTable(DatabaseUserSave& save) : _save(save) {}
    virtual ~SaveTable() = default;
    SaveTable(const SaveTable&) = delete;
    SaveTable& operator=(const SaveTable&) = delete;

    /// For tables with caches: see the same two in DatabaseUserSave.
    virtual void OnAirportSwitch() {}
    virtual void ClearCache() {}

protected:
    /// For reads, and for writes that bypass the write path: creations, starting rows, repairs.
    Database& Db() const { return _save.GetDatabase(); }
    void Request(const sql::Query& request, RefreshEngineDate refresh = RefreshEngineDate::Yes) const {
        _save.TriggerUpdateRequest(request, refresh);
    }
    /// Like Request, but held back while the catch-up runs.
    void RequestOrQueue(const sql::Query& request, RefreshEngineDate refresh = RefreshEngineDate::Yes) const;
    /// Subscriptions that end when the save is closed.
    CompositeDisposable& Listeners() const { return _save._disposable; }

    DatabaseUserSave& _save;
};

/// Throws InvalidOperationError when no save is open.
DatabaseUserSave& OpenedSave();

/// One domain of the open save: `Saved<TotalsTable>().FetchTotalsFromSave()`.
template <class Table>
Table& Saved() {
    return OpenedSave().Table<Table>();
}

}  // namespace paxhaven
