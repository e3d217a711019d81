#include "datastores/badges/database_manager.h"

#include "datastores/badges/configuration.h"
#include "datastores/sql/database.h"

namespace paxhaven {

namespace {
constexpr const char* kKey = NotificationBadgeConfiguration::DatabaseKeyColumn;
}

DatabaseManager::DatabaseManager() = default;
DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::Init(const std::filesystem::path& path, const Object* owner, LoggingLevel level) {
    _level = level;
    // A new file is given a table for each store as the store first loads, several in one frame.
    _database = Database::OpenOrRebuild(path, 0, Database::Writes::PerFrame);
    _database->SetLoggingLevel(level);

    const TimeSpan period = NotificationBadgeConfiguration::BufferWriteQueryTimeSpan;
    _flushTimer = Scheduler::Every(period, period, [this] { WritingPendingChanges(); });
    _flushTimer.Share().AddTo(owner);
    _ready.SetValue(true);
}

Observable<Unit> DatabaseManager::WhenReady() const {
    return _ready.WhereTrueOnce().AsUnit();
}

std::vector<std::string> DatabaseManager::SelectAll(const std::string& table) {
    if (!_database) throw InvalidOperationError("The badge database is not open.");
    CreateTableIfNecessary(table);
    return _database->Read<std::string>(Database::Select({kKey}).From(table));
}

void DatabaseManager::WritingPendingChanges() {
    if (!_database || _pending.empty()) return;
    const auto batch = std::exchange(_pending, {});
    try {
        _database->InTransaction([&] {
            for (const auto& [table, changes] : batch) WriteChanges(table, changes);
        });
    } catch (const SQLiteError&) {
        // The database has logged it. The batch waits for the next flush, under any later change of the same keys.
        for (const auto& [table, changes] : batch) {
            Changes& pending = _pending[table];
            for (const auto& [key, present] : changes) {
                if (!pending.contains(key)) pending[key] = present;
            }
        }
    }
}

void DatabaseManager::Delete(const std::filesystem::path& path) {
    _pending.clear();
    if (!_database) {
        if (std::filesystem::exists(path)) Database::Drop(path);
        return;
    }
    // A connection to a file that is gone could only fail at each write.
    _database->Drop();
    _database = Database::Open(path, 0, Database::Writes::PerFrame);
    _database->SetLoggingLevel(_level);
}

void DatabaseManager::CreateTableIfNecessary(const std::string& table) {
    _database->Write(
        Database::CreateTable(table, {{kKey, TypeAffinity::Text, sql::kPrimaryKey | sql::kNotNull}}).IfNotExists());
}

void DatabaseManager::WriteChanges(const std::string& table, const Changes& changes) {
    sql::InsertInto replace = Database::Replace(table).Columns({kKey}).IgnoreIfValuesAreNullOrEmpty();
    std::vector<SqlValue> deleted;
    for (const auto& [key, present] : changes) {
        if (present) {
            replace.AddValues({SqlValue::Exact(key)});
        } else {
            deleted.push_back(SqlValue::Exact(key));
        }
    }
    // The file may be a newer one than the store was loaded from.
    CreateTableIfNecessary(table);
    _database->Write(replace);
    if (!deleted.empty()) {
        _database->Write(Database::Delete(table).Where(fmt::format("{} IN ?", kKey), SqlValue::List(deleted)));
    }
}

}  // namespace paxhaven
