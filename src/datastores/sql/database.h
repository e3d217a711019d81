#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "datastores/sql/data_changes.h"
#include "datastores/sql/logs.h"
#include "datastores/sql/row_mapper.h"
#include "datastores/sql/schema.h"

namespace paxhaven {

namespace sql {
class StatementRunner;
}

/// One SQLite file. Statements start at the static factories, which touch no file, and run on the main thread: at once
/// through the calls here, or lazily through datastores/sql/observables.h.
///
///     database.Write(Database::Update("flight").Set("livery_id", livery).Where("flight_id = ?", id));
///     auto rows = database.Read<FlightRow>(Database::Select<FlightRow>().From("flight").OrderBy("start_datetime"));
///
/// A failed statement is logged and thrown, and leaves the connection usable.
class Database {
public:
    /// Creates a missing file. Throws SQLiteError when it cannot be opened or is not a database.
    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// How writes reach the file: each at once, synced, or those of a frame together (`BatchWritesPerFrame`).
    enum class Writes { AtOnce, PerFrame };

    /// Also switches foreign keys on and stamps the file with `version`. With writes per frame they are batched from
    /// the stamp on, so that a new file's stamp and tables wait for no disk while the game has the focus.
    static std::unique_ptr<Database> Open(const std::filesystem::path& path, int version,
                                          Writes writes = Writes::AtOnce);
    /// For caches: like Open, but a damaged file is deleted and a new one is made.
    static std::unique_ptr<Database> OpenOrRebuild(const std::filesystem::path& path, int version,
                                                   Writes writes = Writes::AtOnce);

    /// Makes an empty file where there is none, and tells whether it had to. Throws SQLiteError when it cannot.
    static bool CreateIfNeeded(const std::filesystem::path& path);

    /// Commits pending writes and closes the file. Later statements fail.
    void Dispose();
    /// Closes and deletes the file.
    void Drop();
    /// Deletes a file that is not open, and its journal or write-ahead log.
    static void Drop(const std::filesystem::path& path);
    /// The files that SQLite keeps beside the file: its rollback journal, its write-ahead log and the log's index.
    /// Another file put in its place must not find them, as SQLite would play them into it.
    static std::vector<std::filesystem::path> FilesBeside(const std::filesystem::path& path);
    /// True when the file alone is not whole: its journal holds a write that was cut short, which the next opening
    /// rolls back, or its write-ahead log holds commits that are not in the file yet (`Checkpoint`). A journal that a
    /// commit has emptied or cleared, an empty log, or none, is not.
    static bool HasHotJournal(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return _path; }
    bool CreatedWhenOpened() const { return _createdWhenOpened; }
    /// The version that an existing file had before Open stamped it.
    int Version() const { return _version; }
    void SetLoggingLevel(LoggingLevel level);
    void EnableForeignKeys();
    void DisableForeignKeys();

    static sql::CreateTable CreateTable(const sql::TableName& table, std::initializer_list<sql::Column> columns = {});
    static sql::DropTable DropTable(const sql::TableName& table);
    static sql::AlterTable AlterTable(const sql::TableName& table);
    static sql::Pragma TableInfo(const sql::TableName& table);
    static sql::InsertInto InsertInto(const sql::TableReference& table);
    static sql::InsertInto Replace(const sql::TableReference& table);
    static sql::Update Update(const sql::TableReference& table);
    static sql::Delete Delete(const sql::TableReference& table);
    static sql::Select Select(std::initializer_list<sql::SelectColumnExpression> columns = {});
    /// The columns of a row type, qualified by the table when one is given.
    static sql::Select Select(const RowMapper& rowType, std::string_view tableName = {});
    template <class Row>
    static sql::Select Select(std::string_view tableName = {}) {
        return Select(RowMapper::Of<Row>(), tableName);
    }

    /// Returns how many rows the last statement of the query changed.
    int Write(const sql::Query& query);

    /// Every row, as anything that ReadRow gives.
    template <class T>
    std::vector<T> Read(const sql::Query& query) {
        std::vector<T> rows;
        ForEachRow(query, [&rows](const SQLiteDataReader& row) { rows.push_back(ReadRow<T>(row)); });
        return rows;
    }
    /// The last row. Nothing when there is none, or when a single value is asked for and is NULL, as an empty SUM is.
    template <class T>
    std::optional<T> ReadOne(const sql::Query& query) {
        std::optional<T> last;
        ForEachRow(query, [&last](const SQLiteDataReader& row) { last = ReadRow<std::optional<T>>(row); });
        return last;
    }
    /// The handler may run other statements.
    void ForEachRow(const sql::Query& query, const std::function<void(const SQLiteDataReader&)>& onRow);

    /// Applies all that `work` writes or, when it throws, none of it. Calls may nest.
    void InTransaction(const std::function<void()>& work);

    /// From now on the writes of a frame share one transaction. It is committed when the frame has ended, and before a
    /// PRAGMA, a VACUUM, a transaction of the caller's, Commit and Dispose. Reads see what is pending.
    /// Losing the focus commits too, and until it is back each write goes to the file at once.
    /// `onFailure` hears of each failed commit. After a lock the writes stay pending and are tried again; after any
    /// other failure that frame's writes are lost as a whole. The handler must not use or destroy a database.
    void BatchWritesPerFrame(std::function<void(const std::exception_ptr&)> onFailure = {});
    /// Commits the pending writes. True when the file holds every write made so far: ask before reading or copying it.
    [[nodiscard]] bool Commit();
    bool HasLostWrites() const;
    /// Why the first write was lost; empty while none was.
    std::exception_ptr WritesLostBecause() const;
    /// Commits, then moves what the write-ahead log holds into the file and empties the log, so that the file alone
    /// holds every write. False when a write was lost, or when a reader keeps the log from being emptied.
    [[nodiscard]] bool Checkpoint();

    const std::shared_ptr<sql::StatementRunner>& Runner() const { return _runner; }

private:
    std::filesystem::path _path;
    bool _createdWhenOpened;
    std::shared_ptr<sql::StatementRunner> _runner;
    int _version = 0;
};

}  // namespace paxhaven
