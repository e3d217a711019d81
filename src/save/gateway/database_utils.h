#pragma once

#include <functional>

#include "datastores/sql/database.h"

/// Keeps the rows of several airports apart, and reshapes the tables of older saves.
namespace paxhaven::DatabaseUtils {

/// The DatabaseId of the airport in play. Throws when there has been none.
int CurrentAirportId();

/// Conditions on airport_id, for any statement: `.Where(InCurrentAirport().And("id = ?", id))`.
sql::Where InAirport(int airportId);
/// No id means the current airport.
sql::Where InCurrentOrSpecificAirport(std::optional<int> airportId);
sql::Where InCurrentAirport();
/// Also the rows that all airports share.
sql::Where InCurrentAirportOrNullAirport();

/// One step from a table towards the one that knows the airport.
struct InnerJoinData {
    std::string CurrentTableName;
    std::string CurrentTableColumnId;
    std::string NextTableName;
    std::string NextTableColumnId;
};

/// Joins each step, and keeps the rows whose last table is in the airport. Narrow the result with `And`.
sql::Select FromSpecificAirportFromDifferentTable(sql::Select select, const std::vector<InnerJoinData>& joins,
                                                  int airportId);
sql::Select FromCurrentAirportFromDifferentTable(sql::Select select, const std::vector<InnerJoinData>& joins);

/// Gives a table the definition that `createTable` creates under its name. Its rows are copied in column order.
void RecreateTable(Database& database, const std::string& tableName, const std::function<void()>& createTable);
bool HasColumn(Database& database, const std::string& tableName, std::string_view columnName);
void AddColumnIfNotExists(Database& database, const std::string& tableName, const sql::Column& column);

}  // namespace paxhaven::DatabaseUtils
