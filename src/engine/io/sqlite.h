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

private:
    int _code;
    int _systemError;
};

/// A forward-only cursor over one prepared statement. It may outlive its connection.
class SQLiteDataReader {
public:
    /// In SQLite's own numbering.
    enum class FieldType { Integer = 1, Real, Text, Blob, Null };

    /// Steps to the next row; false once the statement has ended.
    bool Read();
    void Close() { _statement.reset(); }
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
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    explicit SQLiteDataReader(sqlite3_stmt* statement) : _statement(statement) {}

    std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
};

/// One open SQLite file. Every failure is thrown as an SQLiteError, also the use of a closed connection.
class SQLiteConnection {
public:
    /// Creates the file when it is missing. A statement that meets a lock retries for most of a second.
    explicit SQLiteConnection(const std::filesystem::path& path);

    /// An open transaction is rolled back.
    void Close() { _handle.reset(); }
    bool IsOpen() const { return _handle != nullptr; }

    /// Prepares the first statement of the text.
    SQLiteDataReader ExecuteReader(std::string_view statement);
    /// Runs the first statement of the text to its end.
    void Execute(std::string_view statement);

    /// The rows changed by the last completed INSERT, UPDATE or DELETE.
    int Changes() const;
    bool IsInTransaction() const;
    /// Waits until the disk holds everything committed so far, whether or not the commits were synced. False when
    /// it could not.
    bool SyncToDisk() const;

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::unique_ptr<sqlite3, Closer> _handle;
};

}  // namespace paxhaven
