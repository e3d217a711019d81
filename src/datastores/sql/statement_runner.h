#pragma once

#include <functional>
#include <optional>
#include <string>

#include "datastores/sql/logs.h"
#include "datastores/sql/write_batch.h"
#include "engine/io/sqlite.h"

namespace paxhaven::sql {

/// Runs SQL text on one connection. A Database shares it with its streams, which may outlive it.
class StatementRunner {
public:
    using RowHandler = std::function<void(const SQLiteDataReader&)>;
    using ChangeHandler = std::function<void(int changedRows)>;

    explicit StatementRunner(const std::filesystem::path& path) : _connection(path) {}

    /// Both run the statements of the text in order and stop at the first exception, a handler's included. They then
    /// roll back a transaction that the text opened, put foreign keys back as they were, log it and throw it on.
    void Read(const std::string& query, const RowHandler& onRow);
    /// The handler, if any, is called for each row that a statement returns and once at its end.
    void Write(const std::string& query, const ChangeHandler& onChange = {});

    void BatchWrites(WriteBatch::FailureHandler onFailure);
    bool Commit() { return !_batch || _batch->Commit(); }
    bool HasLostWrites() const { return _batch && _batch->HasLostWrites(); }
    std::exception_ptr WritesLostBecause() const { return _batch ? _batch->LostBecause() : nullptr; }

    /// In a transaction other than the batch's.
    bool IsInCallersTransaction() const;
    void Close();
    SQLiteConnection& Connection() { return _connection; }
    void SetLoggingLevel(LoggingLevel level) { _loggingLevel = level; }

private:
    void Run(const std::string& query, const std::function<void(SQLiteDataReader&)>& stepThrough);
    void RestoreForeignKeys(bool enabled);
    void Log(const std::exception_ptr& error) const;

    SQLiteConnection _connection;
    std::optional<WriteBatch> _batch;
    LoggingLevel _loggingLevel = LoggingLevel::ERROR;
};

}  // namespace paxhaven::sql
