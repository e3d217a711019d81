#include "engine/io/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <vector>

#include "engine/core/strings.h"

namespace paxhaven {

namespace {

constexpr int kBusyTimeoutMilliseconds = 800;
/// The texts that come back, the transactions' own, the pragmas and the reads that play makes again and again, come
/// back within some sixty others: twice as many statements kept find none more.
constexpr std::size_t kKeptStatements = 64;

/// After these SQLite prepares every statement of the connection again, or cannot: none is kept.
bool LeavesNothingToKeep(std::string_view statement) {
    for (const std::string_view verb : {"VACUUM", "ATTACH", "DETACH"}) {
        if (StartsWithIgnoreCase(statement, verb)) return true;
    }
    return false;
}

/// The rows' reads and writes, whose text literals are values: other statements take literals where no value may be
/// bound (a pragma's, a column's default).
bool TakesValues(std::string_view statement) {
    for (const std::string_view verb : {"SELECT", "INSERT", "REPLACE", "UPDATE", "DELETE", "WITH"}) {
        if (StartsWithIgnoreCase(statement, verb)) return true;
    }
    return false;
}

/// A statement with its text literals taken out as values to bind in their order, each replaced by a `?`: the
/// statements of one shape with other texts, the rows of one key after another, are then one text, prepared once and
/// kept. A literal is bound as the text that it spells, which compares and is stored as the literal would be.
struct Lifted {
    std::string text;
    std::vector<std::string> values;
};

/// Nothing when no literal is taken out, or when the text holds what this does not read: a comment, a blob's literal
/// (x'00'), a literal left open, or another statement after the first.
std::optional<Lifted> LiftTexts(std::string_view statement) {
    if (!TakesValues(statement) || statement.find('\'') == std::string_view::npos) return std::nullopt;
    const auto identifierLetter = [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
    };
    Lifted lifted;
    lifted.text.reserve(statement.size());
    for (std::size_t at = 0; at < statement.size();) {
        const char character = statement[at];
        const std::string_view rest = statement.substr(at);
        if (character == '"' || character == '`' || character == '[') {
            // A quote doubled within a name reads as the end of one name and the start of the next.
            const std::size_t end = statement.find(character == '[' ? ']' : character, at + 1);
            if (end == std::string_view::npos) return std::nullopt;
            lifted.text.append(statement.substr(at, end + 1 - at));
            at = end + 1;
            continue;
        }
        if (rest.starts_with("--") || rest.starts_with("/*")) return std::nullopt;
        if (character == ';') {
            if (!Trim(rest.substr(1)).empty()) return std::nullopt;
            break;
        }
        if (character != '\'') {
            lifted.text += character;
            ++at;
            continue;
        }
        if (at > 0 && identifierLetter(statement[at - 1])) return std::nullopt;
        std::string value;
        for (std::size_t from = at + 1;;) {
            const std::size_t quote = statement.find('\'', from);
            if (quote == std::string_view::npos) return std::nullopt;
            value.append(statement.substr(from, quote - from));
            if (quote + 1 < statement.size() && statement[quote + 1] == '\'') {
                value += '\'';
                from = quote + 2;
                continue;
            }
            at = quote + 1;
            break;
        }
        lifted.text += '?';
        lifted.values.push_back(std::move(value));
    }
    if (lifted.values.empty()) return std::nullopt;
    return lifted;
}

/// SQLite counts each block it allocates, under a lock of its own, for statistics and heap limits that the game never
/// asks for, and takes each connection's lock at every call, for callers that share a connection between threads:
/// a connection here is used by one thread, the game's by the main thread. Without both its calls go straight to
/// their work. Set once, before the first connection initializes the library; a library already initialized keeps
/// what it had and refuses these (SQLITE_MISUSE), which changes nothing.
void ConfigureTheLibrary() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        return true;
    }();
    static_cast<void>(configured);
}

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

bool SQLiteError::IsIoFailure() const {
    const int primary = _code & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
}

bool SQLiteError::IsReadOnly() const {
    return _code == SQLITE_READONLY || _systemError == EACCES || _systemError == EPERM || _systemError == EROFS;
}

/// The statements of one connection that no reader holds, each kept under its text: its first statement as SQLite
/// keeps it, so that only a text of one statement finds it again. Each is reset, its bindings cleared, so that it
/// holds no lock and no value. When they are too many, the one given back longest ago goes.
class SQLiteStatements {
public:
    // Given back as a reader is destroyed, a statement must find room without an allocation that could throw.
    SQLiteStatements() { _kept.reserve(kKeptStatements); }
    SQLiteStatements(const SQLiteStatements&) = delete;
    SQLiteStatements& operator=(const SQLiteStatements&) = delete;
    ~SQLiteStatements() { LetGoOfAll(); }

    /// Nothing when none is kept for the text.
    sqlite3_stmt* Take(std::string_view text) {
        for (Kept& kept : _kept) {
            if (kept.text != text) continue;
            sqlite3_stmt* statement = kept.statement;
            std::swap(kept, _kept.back());
            _kept.pop_back();
            return statement;
        }
        return nullptr;
    }

    void GiveBack(sqlite3_stmt* statement) {
        // SQLite gives a statement that it prepared again a copy of its text: the text is taken as it is now.
        const std::string_view text = sqlite3_sql(statement);
        // A statement whose last step failed may name what is no longer there, and SQLite would prepare it again at
        // each step: it goes, as does everything kept once a text has changed the whole schema.
        const bool failed = sqlite3_reset(statement) != SQLITE_OK;
        if (failed || LeavesNothingToKeep(text)) {
            sqlite3_finalize(statement);
            if (!failed) LetGoOfAll();
            return;
        }
        sqlite3_clear_bindings(statement);
        const Kept given{text, statement, ++_givenBack};
        if (_kept.size() < kKeptStatements) {
            _kept.push_back(given);
            return;
        }
        Kept& oldest = *std::ranges::min_element(_kept, {}, &Kept::givenBack);
        sqlite3_finalize(oldest.statement);
        oldest = given;
    }

    void LetGoOfAll() {
        for (const Kept& kept : _kept) sqlite3_finalize(kept.statement);
        _kept.clear();
    }

private:
    struct Kept {
        /// The statement's own.
        std::string_view text;
        sqlite3_stmt* statement;
        std::uint64_t givenBack;
    };
    std::vector<Kept> _kept;
    std::uint64_t _givenBack = 0;
};

SQLiteDataReader::SQLiteDataReader(SQLiteDataReader&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)), _statements(std::move(other._statements)) {}

SQLiteDataReader& SQLiteDataReader::operator=(SQLiteDataReader&& other) noexcept {
    if (this == &other) return *this;
    Close();
    _statement = std::exchange(other._statement, nullptr);
    _statements = std::move(other._statements);
    return *this;
}

void SQLiteDataReader::Close() {
    sqlite3_stmt* statement = std::exchange(_statement, nullptr);
    if (!statement) return;
    // The connection lets go of its statements before it closes.
    if (const std::shared_ptr<SQLiteStatements> statements = _statements.lock()) {
        statements->GiveBack(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

bool SQLiteDataReader::Read() {
    // A text that holds only a comment prepares to no statement.
    if (!_statement) return false;
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    sqlite3* handle = sqlite3_db_handle(_statement);
    throw SQLiteError(result, sqlite3_errmsg(handle), sqlite3_system_errno(handle));
}

int SQLiteDataReader::FieldCount() const {
    return sqlite3_column_count(_statement);
}

std::string_view SQLiteDataReader::GetName(int column) const {
    const char* name = sqlite3_column_name(_statement, column);
    return name ? name : "";
}

SQLiteDataReader::FieldType SQLiteDataReader::GetFieldType(int column) const {
    return static_cast<FieldType>(sqlite3_column_type(_statement, column));
}

std::int64_t SQLiteDataReader::GetInteger(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double SQLiteDataReader::GetReal(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string_view SQLiteDataReader::GetText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))};
}

void SQLiteConnection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

SQLiteConnection::SQLiteConnection(const std::filesystem::path& path) {
    ConfigureTheLibrary();
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _handle.reset(handle);
    if (result != SQLITE_OK) {
        throw SQLiteError(result, fmt::format("Could not open {}: {}", path.string(), sqlite3_errstr(result)),
                          handle ? sqlite3_system_errno(handle) : 0);
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    _statements = std::make_shared<SQLiteStatements>();
}

SQLiteConnection& SQLiteConnection::operator=(SQLiteConnection&& other) noexcept {
    if (this == &other) return *this;
    Close();
    _handle = std::move(other._handle);
    _statements = std::move(other._statements);
    _prepared = other._prepared;
    return *this;
}

void SQLiteConnection::Close() {
    // A statement left unfinalized would keep the file open after the close.
    _statements.reset();
    _handle.reset();
}

sqlite3_stmt* SQLiteConnection::Prepare(std::string_view text) {
    sqlite3_stmt* prepared = nullptr;
    const int result =
        sqlite3_prepare_v2(_handle.get(), text.data(), static_cast<int>(text.size()), &prepared, nullptr);
    if (result != SQLITE_OK)
        throw SQLiteError(result, sqlite3_errmsg(_handle.get()), sqlite3_system_errno(_handle.get()));
    ++_prepared;
    return prepared;
}

SQLiteDataReader SQLiteConnection::ExecuteReader(std::string_view statement) {
    if (!_handle) throw SQLiteError(SQLITE_MISUSE, "The database is closed");
    std::optional<Lifted> lifted = LiftTexts(statement);
    // SQLite refuses more values than its limit, which a long list of rows can hold, and their shape seldom comes back.
    if (lifted && lifted->values.size() >
                      static_cast<std::size_t>(sqlite3_limit(_handle.get(), SQLITE_LIMIT_VARIABLE_NUMBER, -1)))
        lifted.reset();
    if (!lifted) {
        if (sqlite3_stmt* kept = _statements->Take(statement)) return {kept, _statements};
        return {Prepare(statement), _statements};
    }
    sqlite3_stmt* shaped = _statements->Take(lifted->text);
    if (!shaped) shaped = Prepare(lifted->text);
    // A text that held parameters of its own runs as it came.
    if (sqlite3_bind_parameter_count(shaped) != static_cast<int>(lifted->values.size())) {
        sqlite3_finalize(shaped);
        return {Prepare(statement), _statements};
    }
    SQLiteDataReader reader(shaped, _statements);
    for (int index = 1; const std::string& value : lifted->values) {
        const int result =
            sqlite3_bind_text(shaped, index++, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        if (result != SQLITE_OK)
            throw SQLiteError(result, sqlite3_errmsg(_handle.get()), sqlite3_system_errno(_handle.get()));
    }
    return reader;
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
    // A write-ahead log holds the commits since its last checkpoint.
    const char* log = sqlite3_filename_wal(file);
    if (log && access(log, F_OK) == 0 && !Sync(log)) return false;
    return Sync(file);
}

}  // namespace paxhaven
