#include "engine/io/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace paxhaven {

namespace {

constexpr int kBusyTimeoutMilliseconds = 800;

/// Syncing any descriptor of a file writes out all of its pages that the system holds.
bool Sync(const char* file) {
    const int descriptor = open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

bool SQLiteError::IsDamagedFile() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

bool SQLiteError::IsDiskFull() const {
    return _code == SQLITE_FULL || _systemError == ENOSPC || _systemError == EDQUOT || _systemError == EFBIG;
}

bool SQLiteError::IsLocked() const {
    return _code == SQLITE_BUSY || _code == SQLITE_LOCKED;
}

bool SQLiteError::IsReadOnly() const {
    return _code == SQLITE_READONLY || _systemError == EACCES || _systemError == EPERM || _systemError == EROFS;
}

void SQLiteDataReader::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool SQLiteDataReader::Read() {
    // A text that holds only a comment prepares to no statement.
    if (!_statement) return false;
    const int result = sqlite3_step(_statement.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    sqlite3* handle = sqlite3_db_handle(_statement.get());
    throw SQLiteError(result, sqlite3_errmsg(handle), sqlite3_system_errno(handle));
}

int SQLiteDataReader::FieldCount() const {
    return sqlite3_column_count(_statement.get());
}

std::string_view SQLiteDataReader::GetName(int column) const {
    const char* name = sqlite3_column_name(_statement.get(), column);
    return name ? name : "";
}

SQLiteDataReader::FieldType SQLiteDataReader::GetFieldType(int column) const {
    return static_cast<FieldType>(sqlite3_column_type(_statement.get(), column));
}

std::int64_t SQLiteDataReader::GetInteger(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

double SQLiteDataReader::GetReal(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string_view SQLiteDataReader::GetText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

void SQLiteConnection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

SQLiteConnection::SQLiteConnection(const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _handle.reset(handle);
    if (result != SQLITE_OK) {
        throw SQLiteError(result, fmt::format("Could not open {}: {}", path.string(), sqlite3_errstr(result)),
                          handle ? sqlite3_system_errno(handle) : 0);
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
}

SQLiteDataReader SQLiteConnection::ExecuteReader(std::string_view statement) {
    if (!_handle) throw SQLiteError(SQLITE_MISUSE, "The database is closed");
    sqlite3_stmt* prepared = nullptr;
    const int result =
        sqlite3_prepare_v2(_handle.get(), statement.data(), static_cast<int>(statement.size()), &prepared, nullptr);
    if (result != SQLITE_OK)
        throw SQLiteError(result, sqlite3_errmsg(_handle.get()), sqlite3_system_errno(_handle.get()));
    return SQLiteDataReader(prepared);
}

void SQLiteConnection::Execute(std::string_view statement) {
    SQLiteDataReader reader = ExecuteReader(statement);
    while (reader.Read()) {
    }
}

int SQLiteConnection::Changes() const {
    return _handle ? sqlite3_changes(_handle.get()) : 0;
}

bool SQLiteConnection::IsInTransaction() const {
    return _handle && !sqlite3_get_autocommit(_handle.get());
}

bool SQLiteConnection::SyncToDisk() const {
    if (!_handle) return false;
    const char* file = sqlite3_db_filename(_handle.get(), "main");
    if (!file || !*file) return false;
    // A journal that stays beside the file was cleared by the last commit: on the disk first, so that a power cut
    // after the sync can never play an older one back into the file.
    const char* journal = sqlite3_filename_journal(file);
    if (journal && access(journal, F_OK) == 0 && !Sync(journal)) return false;
    return Sync(file);
}

}  // namespace paxhaven
