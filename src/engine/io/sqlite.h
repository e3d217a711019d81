#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace paxhaven {

/// A failed SQLite call.
class SQLiteError : public std::runtime_error {
public:
    SQLiteError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), _code(code), _systemError(systemError) {}

    /// SQLite's result code.
    int Code() const { return _code; }
    /// The errno of the file operation that failed, or 0.
    int SystemError() const { return _systemError; }
    /// The file is not a database, or its pages are corrupt.
    bool IsDamagedFile() const;
    /// The disk, or the process's share of it, has no room for the writes.
    bool IsDiskFull() const;
    /// Another connection, maybe of another process, holds the file.
    bool IsLocked() const;
    /// The file or its folder may not be written to.
    bool IsReadOnly() const;
    /// The file, or what SQLite keeps beside it, could not be opened, read or written.
    bool IsIoFailure() const;

private:
    int _code;
    int _systemError;
};

class SQLiteStatements;

/// A forward-only cursor over one prepared statement. It may outlive its connection. Closing it, or letting it go,
/// gives the statement back to its connection for the next use of the same text.
class SQLiteDataReader {
public:
    /// In SQLite's own numbering.
    enum class FieldType { Integer = 1, Real, Text, Blob, Null };

    SQLiteDataReader(SQLiteDataReader&& other) noexcept;
    SQLiteDataReader& operator=(SQLiteDataReader&& other) noexcept;
    ~SQLiteDataReader() { Close(); }

    /// Steps to the next row; false once the statement has ended.
    bool Read();
    void Close();
    bool IsClosed() const { return !_statement; }

    int FieldCount() const;
    std::string_view GetName(int column) const;
    FieldType GetFieldType(int column) const;
    std::int64_t GetInteger(int column) const;
    double GetReal(int column) const;
    /// Valid until the next Read.
    std::string_view GetText(int column) const;

private:
    friend class SQLiteConnection;
    SQLiteDataReader(sqlite3_stmt* statement, std::weak_ptr<SQLiteStatements> statements)
        : _statement(statement), _statements(std::move(statements)) {}

    sqlite3_stmt* _statement;
    std::weak_ptr<SQLiteStatements> _statements;
};

/// One open SQLite file. Every failure is thrown as an SQLiteError, also the use of a closed connection.
class SQLiteConnection {
public:
    /// Creates the file when it is missing. A statement that meets a lock retries for most of a second.
    explicit SQLiteConnection(const std::filesystem::path& path);

    SQLiteConnection(SQLiteConnection&&) noexcept = default;
    SQLiteConnection& operator=(SQLiteConnection&&) noexcept;
    ~SQLiteConnection() { Close(); }

    /// An open transaction is rolled back. A reader still open keeps its statement until it is closed.
    void Close();
    bool IsOpen() const { return _handle != nullptr; }

    /// Prepares the first statement of the text or, for a text of one statement, takes the one that its last use
    /// left, when no open reader holds it. The text literals of a read or a write of rows are bound as values, so that
    /// a text of the same shape with other literals takes that statement too.
    SQLiteDataReader ExecuteReader(std::string_view statement);
    /// Runs the first statement of the text to its end.
    void Execute(std::string_view statement);

    /// The rows changed by the last completed INSERT, UPDATE or DELETE.
    int Changes() const;
    bool IsInTransaction() const;
    /// Waits until the disk holds everything committed so far, whether or not the commits were synced. False when
    /// it could not.
    bool SyncToDisk() const;
    /// How many statements this connection has prepared so far: the texts that found one kept are not counted.
    int PreparedStatements() const { return _prepared; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    sqlite3_stmt* Prepare(std::string_view text);

    std::unique_ptr<sqlite3, Closer> _handle;
    std::shared_ptr<SQLiteStatements> _statements;
    int _prepared = 0;
};

}  // namespace paxhaven
