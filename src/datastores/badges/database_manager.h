#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "datastores/sql/logs.h"
#include "engine/core/ordered_map.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class Database;

/// The file of seen badges: one table of keys for each store. Changes wait in a queue, so that a tap touches no file.
class DatabaseManager final : public Singleton<DatabaseManager> {
public:
    DatabaseManager();
    ~DatabaseManager();

    /// Opens the file, rebuilding a damaged one, and writes the queue every 30 seconds for as long as `owner` lives.
    void Init(const std::filesystem::path& path, const Object* owner, LoggingLevel level);
    /// Fires once the file is open; at once when it already is.
    Observable<Unit> WhenReady() const;

    /// The keys of a table, which is created when missing. Only when ready.
    std::vector<std::string> SelectAll(const std::string& table);

    /// Only the last change of a key counts.
    void QueueReplaceQuery(const std::string& table, const std::string& key) { _pending[table][key] = true; }
    void QueueDeleteQuery(const std::string& table, const std::string& key) { _pending[table][key] = false; }
    /// Writes the queue in one transaction. A failure is logged and not tried again.
    void WritingPendingChanges();
    /// Deletes the file, and the queue, of a game that starts over. An open store goes on in a new, empty file.
    void Delete(const std::filesystem::path& path);

private:
    /// Whether each changed key is now in its table.
    using Changes = OrderedMap<std::string, bool>;

    void CreateTableIfNecessary(const std::string& table);
    void WriteChanges(const std::string& table, const Changes& changes);

    std::unique_ptr<Database> _database;
    LoggingLevel _level = LoggingLevel::VERBOSE;
    ReactiveProperty<bool> _ready;
    OrderedMap<std::string, Changes> _pending;
    Subscription _flushTimer;
};

}  // namespace paxhaven
