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

/// A failure of the file rather than of the statement: what it failed to write is lost.
bool IsFailureOfTheFile(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SQLiteError& failure) {
        return failure.IsDiskFull() || failure.IsReadOnly() || failure.IsDamagedFile() ||
               (!failure.IsLocked() && failure.SystemError() != 0);
    } catch (...) {
        return false;
    }
}

bool EndsATransaction(std::string_view statement) {
    return StartsWithIgnoreCase(statement, "COMMIT") || StartsWithIgnoreCase(statement, "END");
}

}  // namespace

WriteBatch::WriteBatch(SQLiteConnection& connection, FailureHandler onFailure)
    : _connection(connection), _onFailure(std::move(onFailure)), _away(!Engine::HasFocus()) {
    SyncCommits(_away);
    _focus = Engine::FocusChanged().Subscribe([this](bool hasFocus) {
        _away = !hasFocus;
        if (_away) {
            Commit();
            // The game may not come back: the file alone then holds every commit, its log none, whatever happens to
            // the log while the game is away. Off the frames of play, so that none of them waits for it.
            if (!_connection.IsInTransaction()) Checkpoint();
            _connection.SyncToDisk();
        }
        if (!_connection.IsInTransaction()) SyncCommits(_away);
    });
}

WriteBatch::~WriteBatch() {
    Close();
}

void WriteBatch::SyncCommits(bool synced) {
    _syncsChosen = true;
    try {
        // A write-ahead log that is synced at its checkpoints only keeps the file whole through a power cut. A rollback
        // journal would need its syncs at each commit for that: the files that keep one are caches, which are built
        // again when they are damaged, and their frames do not wait for the disk.
        SQLiteDataReader mode = _connection.ExecuteReader("PRAGMA journal_mode");
        const bool logged = mode.Read() && EqualsIgnoreCase(mode.GetText(0), "wal");
        mode.Close();
        _connection.Execute(synced   ? "PRAGMA synchronous = FULL"
                            : logged ? "PRAGMA synchronous = NORMAL"
                                     : "PRAGMA synchronous = OFF");
    } catch (const SQLiteError&) {
        // A closed connection keeps what it had.
    }
}

void WriteBatch::BeforeStatement(std::string_view statement) {
    _writing = IsWrite(statement);
    // How a commit is synced depends on the journal.
    if (StartsWithIgnoreCase(statement, "PRAGMA journal_mode")) _syncsChosen = false;
    if (_writing) {
        // Once a write is lost, writes are held in a transaction even while the game is away, to be rolled back.
        if ((!_away || _hasLostWrites) && !_connection.IsInTransaction()) Open();
    } else if (_hasLostWrites && EndsATransaction(statement) && _connection.IsInTransaction()) {
        std::rethrow_exception(_lostBecause);
    } else if (_open && !StartsWithIgnoreCase(statement, "SELECT")) {
        Commit();
        if (_open) throw std::runtime_error("The pending writes could not be committed: the database is locked.");
    }
}

void WriteBatch::AfterFailure(const std::exception_ptr& error) {
    const bool rolledBack = _open && !_connection.IsInTransaction();
    if (rolledBack || (_writing && IsFailureOfTheFile(error))) Lose(error);
}

void WriteBatch::Lose(const std::exception_ptr& error) {
    _incomplete = true;
    if (_hasLostWrites) return;
    _hasLostWrites = true;
    _lostBecause = error;
    _onFailure(error);
}

bool WriteBatch::Commit() {
    if (!_open) return !_hasLostWrites;
    try {
        if (_connection.IsInTransaction()) _connection.Execute(_incomplete || _hasLostWrites ? "ROLLBACK" : "COMMIT");
        Close();
        return !_hasLostWrites;
    } catch (const SQLiteError&) {
        const std::exception_ptr error = std::current_exception();
        if (IsFailureOfTheFile(error) && _connection.IsInTransaction()) {
            try {
                _connection.Execute("ROLLBACK");
            } catch (const SQLiteError&) {
                // SQLite rolls it back when the connection closes.
            }
        }
        // A lock leaves the transaction open, and the next frame tries again.
        if (!_connection.IsInTransaction()) {
            Lose(error);
            Close();
        } else {
            _onFailure(error);
        }
        return false;
    }
}

void WriteBatch::Checkpoint() {
    try {
        _connection.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLiteError&) {
        // The log keeps what it holds until the next checkpoint, and SQLite reads it from there meanwhile.
    }
}

void WriteBatch::CommitAll() {
    if (openBatches->empty()) return;
    // A commit takes its batch off the list.
    for (WriteBatch* batch : std::vector(*openBatches)) batch->Commit();
}

void WriteBatch::Open() {
    if (!_syncsChosen) SyncCommits(_away);
    _connection.Execute("BEGIN");
    if (!std::exchange(_open, true)) openBatches->push_back(this);
}

void WriteBatch::Close() {
    _incomplete = false;
    if (std::exchange(_open, false)) std::erase(*openBatches, this);
}

}  // namespace paxhaven::sql
