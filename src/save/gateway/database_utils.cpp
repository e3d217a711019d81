/*
 * Confines statements to one airport, directly by airport_id or through a chain of joins, and
 * rebuilds or widens existing tables. The current-airport variants read the id when they are
 * called, so a condition built before a switch of airport still names the old one.
 */
#include "save/gateway/database_utils.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"

namespace paxhaven::DatabaseUtils {

int CurrentAirportId() {
    return Airport::Current()->DatabaseId();
}

sql::Where InAirport(int airportId) {
    return sql::Where("airport_id = ?", airportId);
}

sql::Where InCurrentOrSpecificAirport(std::optional<int> airportId) {
    return InAirport(airportId ? *airportId : CurrentAirportId());
}

sql::Where InCurrentAirport() {
    return InAirport(CurrentAirportId());
}

sql::Where InCurrentAirportOrNullAirport() {
    // An equality never matches NULL in SQL, so the shared rows need a test of their own.
    return sql::Where("airport_id = ? OR airport_id IS NULL", CurrentAirportId());
}

sql::Select FromSpecificAirportFromDifferentTable(sql::Select select, const std::vector<InnerJoinData>& joins,
                                                  int airportId) {
    // Each step may only build on tables already in the statement, so the order of `joins`
    // matters: {a, x, b, y} adds b on a.x = b.y.
    for (const InnerJoinData& join : joins) {
        select.InnerJoin(join.NextTableName, join.CurrentTableName + "." + join.CurrentTableColumnId,
                         join.NextTableName + "." + join.NextTableColumnId);
    }
    // An empty `joins` makes at() throw std::out_of_range, as size() - 1 wraps round.
    return select.And(joins.at(joins.size() - 1).NextTableName + ".airport_id = ?", airportId);
}

sql::Select FromCurrentAirportFromDifferentTable(sql::Select select, const std::vector<InnerJoinData>& joins) {
    return FromSpecificAirportFromDifferentTable(std::move(select), joins, CurrentAirportId());
}

void RecreateTable(Database& database, const std::string& tableName, const std::function<void()>& createTable) {
    const std::string oldName = tableName + "_old";
    // The rename frees the name for `createTable`, and the old table is dropped last because the
    // copy reads from it.
    database.InTransaction([&] {
        database.Write(Database::AlterTable(tableName).RenameTable(oldName));
        createTable();
        database.Write(Database::InsertInto(tableName).SelectStatement(Database::Select().From(oldName)));
        database.Write(Database::DropTable(oldName));
    });
}

bool HasColumn(Database& database, const std::string& tableName, std::string_view columnName) {
    const auto names = database.Read<std::string>({"SELECT name FROM pragma_table_info(?)", tableName});
    // Both sides are escaped, so that they compare in the same form. A missing table yields no
    // names, hence false.
    return std::ranges::find(names, sql::ColumnName::EscapeName(columnName), sql::ColumnName::EscapeName) !=
           names.end();
}

void AddColumnIfNotExists(Database& database, const std::string& tableName, const sql::Column& column) {
    // SQLite refuses to add a column that exists; this test makes repeated calls harmless.
    if (HasColumn(database, tableName, column.Name().Name())) return;
    database.Write(Database::AlterTable(tableName).AddColumn(column));
}

}  // namespace paxhaven::DatabaseUtils
