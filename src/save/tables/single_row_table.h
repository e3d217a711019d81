#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

/// The base of the tables that are one row of counters. Each is read from the file once.
class SingleRowTable : public SaveTable {
public:
    SingleRowTable(DatabaseUserSave& save, const char* tableName) : SaveTable(save), _tableName(tableName) {}

protected:
    struct Counter {
        const char* Column;
        std::int64_t StartingValue = 0;
        bool Nullable = false;
    };

    void CreateWith(std::initializer_list<Counter> counters);
    /// Both throw when the row is missing.
    std::int64_t Get(const char* column);
    int GetInt(const char* column) { return static_cast<int>(Get(column)); }
    /// For counters whose 0 stands for "not read yet": while the cache holds 0, the file is asked again.
    std::int64_t GetUnlessZero(const char* column);
    int GetIntUnlessZero(const char* column) { return static_cast<int>(GetUnlessZero(column)); }
    void Set(const char* column, std::int64_t value, RefreshEngineDate refresh);
    /// During a replay the write waits for the replay's own batch, in which it is played back.
    void SetOrQueue(const char* column, std::int64_t value);
    void ForgetCounters() { _cache.clear(); }

private:
    const char* _tableName;
    std::unordered_map<std::string_view, std::int64_t> _cache;
};

}  // namespace paxhaven
