/*
 * Serves the counters of a one-row table from a cache that is filled one column at a time. Both
 * setters change the cache before they ask for the write, so a Get that follows sees the new
 * value. The cache keys are views, so the column names must outlive the object.
 */
#include "save/tables/single_row_table.h"

#include "engine/core/errors.h"
#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

void SingleRowTable::CreateWith(std::initializer_list<Counter> counters) {
    sql::CreateTable table(_tableName);
    std::vector<std::int64_t> values;
    for (const Counter& counter : counters) {
        table.AddColumn({counter.Column, Integer, counter.Nullable ? 0U : sql::kNotNull});
        values.push_back(counter.StartingValue);
    }
    Db().Write(table);
    // The insert names no columns, so the values must stand in the order in which the columns were
    // added.
    Db().Write({fmt::format("INSERT INTO {} VALUES ?", _tableName), SqlValue::List(values)});
}

std::int64_t SingleRowTable::Get(const char* column) {
    if (const auto cached = _cache.find(column); cached != _cache.end()) return cached->second;
    const auto rows = Db().Read<std::optional<std::int64_t>>(Database::Select({column}).From(_tableName));
    if (rows.empty()) throw InvalidOperationError(fmt::format("The save has no row in {}.", _tableName));
    // A NULL is cached and returned as 0.
    return _cache[column] = rows.back().value_or(0);
}

std::int64_t SingleRowTable::GetUnlessZero(const char* column) {
    if (const auto cached = _cache.find(column); cached != _cache.end() && cached->second != 0) return cached->second;
    // The cached 0 must go first, or Get would return it without asking the file.
    _cache.erase(column);
    return Get(column);
}

void SingleRowTable::Set(const char* column, std::int64_t value, RefreshEngineDate refresh) {
    _cache[column] = value;
    Request(Database::Update(_tableName).Set(column, value), refresh);
}

void SingleRowTable::SetOrQueue(const char* column, std::int64_t value) {
    _cache[column] = value;
    RequestOrQueue(Database::Update(_tableName).Set(column, value), RefreshEngineDate::No);
}

}  // namespace paxhaven
