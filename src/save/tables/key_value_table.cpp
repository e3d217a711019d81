/*
 * Reads and writes single numbers by id in the table named at construction; CreateWith makes that
 * table and puts in the starting rows.
 */
#include "save/tables/key_value_table.h"

#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

REFLECT(KeyValueRow, COLUMN(Id, "id"), COLUMN(Value, "value"));

std::optional<KeyValueRow> KeyValueTable::GetKeyValueRowById(const std::string& id) const {
    return Db().ReadOne<KeyValueRow>(Database::Select().From(_tableName).Where("id = ?", id));
}

// A plain insert: an id that already has a row breaks the primary key. ReplaceParameter takes both
// new and known ids.
void KeyValueTable::AddParameter(const std::string& id, std::int64_t value) {
    Request(Database::InsertInto(_tableName).Entity(KeyValueRow{id, value}));
}

void KeyValueTable::ReplaceParameter(const std::string& id, std::int64_t value, RefreshEngineDate refresh) {
    Request(Database::Replace(_tableName).Entity(KeyValueRow{id, value}), refresh);
}

void KeyValueTable::CreateWith(const std::vector<KeyValueRow>& startingRows) {
    Db().Write(Database::CreateTable(
        _tableName, {{"id", Text, sql::kPrimaryKey | sql::kNotNull | sql::kUnique}, {"value", Numeric}}));
    Db().Write(Database::InsertInto(_tableName).Entities(startingRows).IgnoreIfValuesAreNullOrEmpty());
}

// A missing row falls back to a fresh KeyValueRow, whose Value is 0, so an absent id and a stored
// 0 look alike.
std::int64_t KeyValueTable::ValueOrZero(const std::string& id) const {
    return GetKeyValueRowById(id).value_or(KeyValueRow()).Value;
}

}  // namespace paxhaven
