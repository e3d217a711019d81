/*
 * Ties a SQLite file to one shared statement runner that its statements pass through. The static
 * factories only build statements; Write and ForEachRow take a query's rendered text and hand it
 * to the runner. Open works in a fixed order: make the file, connect, switch on foreign keys,
 * start batching if asked, stamp the version. Others may hold the runner and outlive the Database,
 * but Dispose closes it for them too.
 */
#include "datastores/sql/database.h"

#include <fstream>

#include "datastores/sql/statement_runner.h"

namespace paxhaven {

// Members are initialized in their declared order, so the existence check runs before the runner
// opens the path and creates a missing file. The version is read before Open can stamp a new one.
Database::Database(const std::filesystem::path& path)
    : _path(path),
      _createdWhenOpened(!std::filesystem::exists(path)),
      _runner(std::make_shared<sql::StatementRunner>(path)) {
    _version = ReadOne<int>(sql::Pragma::UserVersion()).value_or(0);
}

Database::~Database() {
    Dispose();
}

std::unique_ptr<Database> Database::Open(const std::filesystem::path& path, int version, Writes writes) {
    const bool created = CreateIfNeeded(path);
    auto database = std::make_unique<Database>(path);
    // The constructor has just found the file that CreateIfNeeded made, so its own answer would be
    // false for a new file too.
    database->_createdWhenOpened = created;
    database->EnableForeignKeys();
    if (writes == Writes::PerFrame) database->BatchWritesPerFrame();
    // _version keeps what the file held: a file at 3 opened with 5 is stamped 5, while Version()
    // still gives 3.
    if (database->_version != version) database->Write(sql::Pragma::SetUserVersion(version));
    if (database->_createdWhenOpened) database->_version = version;
    return database;
}

std::unique_ptr<Database> Database::OpenOrRebuild(const std::filesystem::path& path, int version, Writes writes) {
    try {
        auto database = Open(path, version, writes);
        // On another answer the database is destroyed at the end of this block, which closes the
        // file before Drop deletes it.
        if (database->ReadOne<std::string>("PRAGMA quick_check") == "ok") return database;
    } catch (const SQLiteError& error) {
        // Deleting is meant for damage alone; after another error the file stays and the caller
        // decides.
        if (!error.IsDamagedFile()) throw;
    }
    sql::Logs::Database.Warning().Write("{} is damaged and is rebuilt.", path.string());
    Drop(path);
    return Open(path, version, writes);
}

bool Database::CreateIfNeeded(const std::filesystem::path& path) {
    if (std::filesystem::exists(path)) return false;
    SQLiteConnection(path).Close();
    return true;
}

void Database::Dispose() {
    _runner->Close();
}

void Database::Drop() {
    Dispose();
    Drop(_path);
}

void Database::Drop(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    // SQLite would play a stray journal back into the next file of this name.
    for (const std::filesystem::path& beside : FilesBeside(path)) std::filesystem::remove(beside);
}

std::vector<std::filesystem::path> Database::FilesBeside(const std::filesystem::path& path) {
    return {path.string() + "-journal", path.string() + "-wal", path.string() + "-shm"};
}

bool Database::HasHotJournal(const std::filesystem::path& path) {
    // As SQLite tells it: a commit truncates, deletes or zeroes the journal's header, whose first byte is never zero.
    std::ifstream journal(path.string() + "-journal", std::ios::binary);
    char first = 0;
    // A missing or empty journal fails the read and a zeroed one gives 0; both go on to the log.
    if (journal.get(first) && first != 0) return true;
    // With an error code, a missing log does not throw and simply counts as no log.
    std::error_code missing;
    const auto logged = std::filesystem::file_size(path.string() + "-wal", missing);
    return !missing && logged > 0;
}

void Database::SetLoggingLevel(LoggingLevel level) {
    _runner->SetLoggingLevel(level);
}

void Database::EnableForeignKeys() {
    Write(sql::Pragma::SetForeignKeysEnabled(true));
}

void Database::DisableForeignKeys() {
    Write(sql::Pragma::SetForeignKeysEnabled(false));
}

sql::CreateTable Database::CreateTable(const sql::TableName& table, std::initializer_list<sql::Column> columns) {
    return sql::CreateTable(table, columns);
}

sql::DropTable Database::DropTable(const sql::TableName& table) {
    return sql::DropTable(table);
}

sql::AlterTable Database::AlterTable(const sql::TableName& table) {
    return sql::AlterTable(table);
}

sql::Pragma Database::TableInfo(const sql::TableName& table) {
    return sql::Pragma::TableInfo(table);
}

sql::InsertInto Database::InsertInto(const sql::TableReference& table) {
    return sql::InsertInto(table);
}

sql::InsertInto Database::Replace(const sql::TableReference& table) {
    return sql::InsertInto(table).OrReplace();
}

sql::Update Database::Update(const sql::TableReference& table) {
    return sql::Update(table);
}

sql::Delete Database::Delete(const sql::TableReference& table) {
    return sql::Delete(table);
}

sql::Select Database::Select(std::initializer_list<sql::SelectColumnExpression> columns) {
    return sql::Select({columns.begin(), columns.size()});
}

sql::Select Database::Select(const RowMapper& rowType, std::string_view tableName) {
    std::vector<sql::SelectColumnExpression> columns;
    for (const std::string_view name : rowType.ColumnNames()) {
        columns.push_back(sql::ColumnName::BlockWithTableName(name, tableName));
    }
    return sql::Select(columns);
}

int Database::Write(const sql::Query& query) {
    int changedRows = 0;
    // Each statement's count replaces the one before: a script that changes 3 rows and then 1
    // returns 1.
    if (!query.Ignore()) _runner->Write(query.Text(), [&changedRows](int count) { changedRows = count; });
    return changedRows;
}

void Database::ForEachRow(const sql::Query& query, const std::function<void(const SQLiteDataReader&)>& onRow) {
    _runner->Read(query.Text(), onRow);
}

void Database::InTransaction(const std::function<void()>& work) {
    // SQLite refuses a BEGIN inside a transaction, so a nested call opens a savepoint. Nested
    // levels can share one name because SQLite picks the innermost. ROLLBACK TO undoes the changes
    // but leaves the savepoint open, hence the RELEASE after it.
    const bool nested = _runner->IsInCallersTransaction();
    Write(nested ? "SAVEPOINT work" : "BEGIN TRANSACTION");
    try {
        work();
        // Inside the try, so that a commit that fails and leaves the transaction open is rolled
        // back as well.
        Write(nested ? "RELEASE work" : "COMMIT");
    } catch (...) {
        // Some failures make SQLite roll back by itself.
        if (_runner->IsInCallersTransaction()) Write(nested ? "ROLLBACK TO work; RELEASE work" : "ROLLBACK");
        // Passing the error on makes an enclosing InTransaction roll back too, unless its work
        // catches it.
        throw;
    }
}

void Database::BatchWritesPerFrame(std::function<void(const std::exception_ptr&)> onFailure) {
    _runner->BatchWrites(std::move(onFailure));
}

bool Database::Commit() {
    return _runner->Commit();
}

bool Database::HasLostWrites() const {
    return _runner->HasLostWrites();
}

std::exception_ptr Database::WritesLostBecause() const {
    return _runner->WritesLostBecause();
}

bool Database::Checkpoint() {
    // Pending writes are not in the log yet, and the checkpoint would miss them.
    if (!Commit()) return false;
    // Its row: whether a reader kept it from ending, then the log's pages and those moved; -1 without a log.
    const auto busy = ReadOne<int>("PRAGMA wal_checkpoint(TRUNCATE)");
    // The first column is 0 when nothing blocked the checkpoint, and also when the file has no
    // write-ahead log.
    return busy.value_or(0) == 0;
}

}  // namespace paxhaven
