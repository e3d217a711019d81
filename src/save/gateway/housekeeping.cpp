#include "save/gateway/housekeeping.h"

#include "datastores/sql/database.h"
#include "foundation/helpers/time/times.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"

namespace paxhaven::Housekeeping {

namespace {

constexpr std::int64_t kGeneralAviationRetention = 15 * Times::OneDayInSeconds;

sql::Where EndedBefore(std::int64_t limit) {
    return sql::Where("real_end_time > 0 AND real_end_time < ?", limit);
}

/// Each row's flight is looked up by its key. A list of the flights' ids, read first and written into each deletion,
/// held seven hundred values after a month of play, and each deletion made a table of them.
void DeleteOfFlights(Database& database, std::initializer_list<const char*> tables, const sql::Where& flights) {
    for (const char* table : tables) {
        // The test's columns are the flight's: the subquery's own table answers for them first.
        database.Write(Database::Delete(table).Where(
            sql::Where(fmt::format("EXISTS (SELECT 1 FROM flight AS own WHERE own.flight_id = {}.flight_id AND ({}))",
                                   table, flights.Text()))));
    }
}

bool IsWorthVacuuming(Database& database) {
    constexpr int kPageSize = DatabaseUserSave::kPageSize;
    if (database.ReadOne<int>("PRAGMA page_size").value_or(kPageSize) != kPageSize) return true;
    const std::int64_t free = database.ReadOne<std::int64_t>("PRAGMA freelist_count").value_or(0);
    return free > 0 && free * kVacuumedShare >= database.ReadOne<std::int64_t>("PRAGMA page_count").value_or(0);
}

void DeletePassengerDetails(Database& database, const sql::Where& flights) {
    DeleteOfFlights(
        database, {"flight_performance_pax_thought", "flight_performance_pax_spending", "flight_performance_pax_needs"},
        flights);
}

}  // namespace

void RemoveOldData(DatabaseUserSave& save, int daysToKeep) {
    Database& database = save.GetDatabase();
    const std::int64_t now = save.Table<DateTable>().GameSavedDate();
    const std::int64_t limit = now - std::int64_t{daysToKeep} * Times::OneDayInSeconds;

    DeletePassengerDetails(database, EndedBefore(MonthStart(now)));
    RemoveOldContracts(save, limit);
    save.Table<FinancialOperationTable>().AggregateFinancialOperations(limit);
    // A light aircraft's flight is told apart by its id, "general_" and its ramp's:
    // "general_ramp_general_aviation_...".
    database.Write(Database::Delete("flight").Where(
        EndedBefore(now - kGeneralAviationRetention).And("flight_id GLOB 'general*'")));
    if (IsWorthVacuuming(database)) save.Vacuum();
}

void RemoveOldContracts(DatabaseUserSave& save, std::int64_t limit) {
    const auto ended = save.GetDatabase().Read<std::string>(
        {"SELECT contract_id FROM player_contract WHERE end_datetime > 0 AND end_datetime < ?", limit});
    if (!ended.empty()) RemoveContracts(save, ended);
}

void RemoveContracts(DatabaseUserSave& save, const std::vector<std::string>& contractIds) {
    Database& database = save.GetDatabase();
    const sql::Where ofContracts("contract_id IN ?", SqlValue::List(contractIds));
    database.InTransaction([&] {
        DeletePassengerDetails(database, ofContracts);
        DeleteOfFlights(database,
                        {"flight_performance", "flight_performance_objective_completion",
                         "flight_performance_service_satisfaction", "flight"},
                        ofContracts);
        for (const char* table : {"player_contract_objective", "contract_objective", "contract_prerequisite",
                                  "contract_service", "delay", "player_contract", "contract"}) {
            database.Write(Database::Delete(table).Where(ofContracts));
        }
    });
}

std::int64_t MonthStart(std::int64_t unixSeconds) {
    const DateTime date = DateTime::FromUnixSeconds(unixSeconds);
    return DateTime::Utc(date.Year(), date.Month(), 1).ToUnixSeconds();
}

}  // namespace paxhaven::Housekeeping
