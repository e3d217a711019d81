#include "datastores/sql/write_batch.h"

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/sqlite.h"
#include "engine/scene/engine.h"

namespace paxhaven::sql {

namespace {

Static<std::vector<WriteBatch*>> openBatches;
const FrameHook commitAtFrameEnd(FramePhase::EndOfFrame, &WriteBatch::CommitAll, WriteBatch::kCommitOrder);

bool IsWrite(std::string_view statement) {
    for (const std::string_view verb : {"UPDATE", "INSERT", "DELETE", "REPLACE", "CREATE", "ALTER", "DROP", "WITH"}) {
        if (StartsWithIgnoreCase(statement, verb)) return true;
    }
    return false;
}

}  // namespace

WriteBatch::WriteBatch(SQLiteConnection& connection, FailureHandler onFailure)
    : _connection(connection), _onFailure(std::move(onFailure)), _away(!Engine::HasFocus()) {
    SyncCommits(_away);
    _focus = Engine::FocusChanged().Subscribe([this](bool hasFocus) {
        _away = !hasFocus;
        if (_away) {
            Commit();
            _connection.SyncToDisk();
        }
        if (!_connection.IsInTransaction()) SyncCommits(_away);
    });
}

WriteBatch::~WriteBatch() {
    Close();
}

void WriteBatch::SyncCommits(bool synced) {
    try {
        _connection.Execute(synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    } catch (const SQLiteError&) {
        // A closed connection keeps what it had.
    }
}

void WriteBatch::BeforeStatement(std::string_view statement) {
    if (IsWrite(statement)) {
        if (!_away && !_connection.IsInTransaction()) Open();
    } else if (_open && !StartsWithIgnoreCase(statement, "SELECT")) {
        Commit();
        if (_open) throw std::runtime_error("The pending writes could not be committed: the database is locked.");
    }
}

void WriteBatch::AfterFailure(const std::exception_ptr& error) {
    if (!_open || _connection.IsInTransaction()) return;
    _incomplete = _hasLostWrites = true;
    _onFailure(error);
}

bool WriteBatch::Commit() {
    if (!_open) return !_hasLostWrites;
    try {
        if (_connection.IsInTransaction()) _connection.Execute(_incomplete ? "ROLLBACK" : "COMMIT");
        Close();
        return !_hasLostWrites;
    } catch (const SQLiteError&) {
        // A lock leaves the transaction open, and the next frame tries again.
        if (!_connection.IsInTransaction()) {
            _hasLostWrites = true;
            Close();
        }
        _onFailure(std::current_exception());
        return false;
    }
}

void WriteBatch::CommitAll() {
    if (openBatches->empty()) return;
    // A commit takes its batch off the list.
    for (WriteBatch* batch : std::vector(*openBatches)) batch->Commit();
}

void WriteBatch::Open() {
    _connection.Execute("BEGIN");
    if (!std::exchange(_open, true)) openBatches->push_back(this);
}

void WriteBatch::Close() {
    _incomplete = false;
    if (std::exchange(_open, false)) std::erase(*openBatches, this);
}

}  // namespace paxhaven::sql
