/*
 * Splits a text of SQL into statements and runs them one after another on the connection, handing
 * each one's reader to a function that steps through it. Reading and writing share this loop and
 * its cleanup, and differ only in that function. When a write batch is set, it hears of each
 * statement before it runs and of a failure before the cleanup starts.
 */
#include "datastores/sql/statement_runner.h"

#include "datastores/sql/formatting.h"
#include "datastores/sql/schema.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace paxhaven::sql {

namespace {

bool AreForeignKeysEnabled(SQLiteConnection& connection) {
    SQLiteDataReader reader = connection.ExecuteReader("PRAGMA foreign_keys");
    return reader.Read() && reader.GetInteger(0) != 0;
}

/// The exception being handled, with the query added to a message of SQLite's.
std::exception_ptr CurrentErrorWith(std::string_view query) {
    try {
        // Rethrows the exception in flight to learn its type, so this may only be called from
        // within a catch block.
        throw;
    } catch (const SQLiteError& error) {
        // The code and system error are carried over, since the batch reads them to tell a failing
        // file from a failing statement.
        return std::make_exception_ptr(
            SQLiteError(error.Code(), fmt::format("{} (query: {})", error.what(), query), error.SystemError()));
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

void StatementRunner::Read(const std::string& query, const RowHandler& onRow) {
    Run(query, [&onRow](SQLiteDataReader& reader) {
        while (reader.Read()) onRow(reader);
    });
}

void StatementRunner::Write(const std::string& query, const ChangeHandler& onChange) {
    Run(query, [this, &onChange](SQLiteDataReader& reader) {
        // The handler also runs after the read that finds no row: a statement that returns two
        // rows calls it three times.
        for (bool more = true; more;) {
            more = reader.Read();
            if (onChange) onChange(_connection.Changes());
        }
    });
}

void StatementRunner::Run(const std::string& query, const std::function<void(SQLiteDataReader&)>& stepThrough) {
    // Taken before the first statement, so that a failure never rolls back a transaction that was
    // already open when the text came in.
    const bool wasInTransaction = IsInCallersTransaction();
    std::optional<bool> hadForeignKeys;
    try {
        for (const std::string_view statement : SplitSQLStatements(query)) {
            if (statement.empty()) continue;
            if (_batch) _batch->BeforeStatement(statement);
            if (!hadForeignKeys && StartsWithIgnoreCase(statement, "PRAGMA")) {
                hadForeignKeys = AreForeignKeysEnabled(_connection);
            }
            SQLiteDataReader reader = _connection.ExecuteReader(statement);
            stepThrough(reader);
        }
    } catch (...) {
        const std::exception_ptr error = CurrentErrorWith(query);
        Log(error);
        // Comes before the cleanup: the commit in RestoreForeignKeys must already know of a lost
        // write, to roll the frame back instead.
        if (_batch) _batch->AfterFailure(error);
        RunGuarded([&] {
            if (!wasInTransaction && IsInCallersTransaction()) _connection.Execute("ROLLBACK");
            if (hadForeignKeys) RestoreForeignKeys(*hadForeignKeys);
        });
        std::rethrow_exception(error);
    }
}

void StatementRunner::RestoreForeignKeys(bool enabled) {
    if (!_connection.IsOpen() || AreForeignKeysEnabled(_connection) == enabled) return;
    // The pragma does nothing inside a transaction.
    Commit();
    _connection.Execute(ToQuery(Pragma::SetForeignKeysEnabled(enabled)));
}

bool StatementRunner::IsInCallersTransaction() const {
    // The batch's own transaction does not count, so a failed statement leaves the frame's earlier
    // writes pending.
    return _connection.IsInTransaction() && !(_batch && _batch->IsOpen());
}

void StatementRunner::BatchWrites(WriteBatch::FailureHandler onFailure) {
    if (_batch) throw InvalidOperationError("The writes of this database are already batched.");
    _batch.emplace(_connection, [this, onFailure = std::move(onFailure)](const std::exception_ptr& error) {
        Log(error);
        if (onFailure) RunGuarded([&] { onFailure(error); });
    });
}

void StatementRunner::Close() {
    Commit();
    // A batch's commits are not synced while the game has the focus: what they wrote reaches the disk first.
    if (_batch) _connection.SyncToDisk();
    _connection.Close();
}

void StatementRunner::Log(const std::exception_ptr& error) const {
    if (_loggingLevel >= LoggingLevel::ERROR) Logs::Database.Error().Write(MessageOf(error));
}

}  // namespace paxhaven::sql
