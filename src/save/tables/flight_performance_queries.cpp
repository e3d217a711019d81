/*
 * Answers questions about past flights from two sources: the rows in the database and those that
 * Waiting() still holds in memory. The reads by contract or flight query the database first, then
 * apply the same test to the waiting rows in C++, so a change to one condition has to be made in
 * the other as well. The reads by date and those of passenger details look only at the database.
 * Averages carry a sum and a count across both sources, and most reads open a FetchWatch that
 * counts and times them.
 */
#include "save/tables/flight_performance_queries.h"

#include <unordered_set>

#include "engine/core/statics.h"
#include "foundation/core/development_hooks.h"
#include "foundation/logging/logs.h"
#include "save/tables/statements.h"

namespace paxhaven {

using namespace statements;

namespace {

using Tables = FlightPerformanceTables;

Static<std::map<std::string, int>> callsCountByMethod;

/// Counts and times one read.
class [[nodiscard]] FetchWatch {
public:
    // The watch runs from here to the destructor, so an early return or an exception stops it too.
    // It has to be a named variable: a temporary would end at once and time nothing.
    explicit FetchWatch(const std::string& read) : _name("FlightPerformanceOperation " + read) {
        StopwatchManager::StartWatch(_name);
        // A read that is not in the map yet starts at 0, so its first call logs 1.
        Logs::Performances.Write("FlightPerformanceOperation total calls for {}: {}", read,
                                 ++(*callsCountByMethod)[read]);
    }
    ~FetchWatch() { StopwatchManager::StopWatch(_name); }

private:
    std::string _name;
};

/// An average that starts with the stored rows, which the database sums, and goes on with the waiting ones.
class Average {
public:
    /// The term is raw SQL.
    Average(Database& database, std::string_view table, std::string_view term, const sql::Where& condition) {
        // TOTAL gives 0.0 where SUM would give null, so the pair can be read even when no row
        // matches. COUNT of the term leaves out rows where it is null, as TOTAL does. An aggregate
        // without grouping yields one row in any case, hence the dereference.
        std::tie(_sum, _count) = *database.ReadOne<std::pair<double, int>>(
            fmt::format("SELECT TOTAL({0}), COUNT({0}) FROM {1} WHERE {2}", term, table, condition.Text()));
    }

    // Adding to the sum and count gives each waiting row the same weight as a stored one. Stored
    // values of 80 and 90 with a waiting 40 make 210 / 3 = 70, while averaging 85 with 40 would
    // make 62.5.
    void Add(double value) {
        _sum += value;
        ++_count;
    }
    // Without rows this is 0, which a caller cannot tell from a true average of 0.
    float Value() const { return _count == 0 ? 0 : static_cast<float>(_sum / _count); }

private:
    double _sum = 0;
    int _count = 0;
};

sql::Where OfContract(const std::string& contractId) {
    return sql::Where("contract_id = ?", contractId);
}

sql::Select SelectFlights() {
    return SelectRows<FlightPerformanceRow>(Tables::kFlights);
}

template <class Row>
std::vector<Row> ReadOfFlights(Database& database, const char* table, const std::vector<std::string>& flightIds) {
    return database.Read<Row>(
        SelectRows<Row>(table).Where(FlightPerformanceQueries::GetWhereQueryOnFlightIds(flightIds)));
}

}  // namespace

sql::Where FlightPerformanceQueries::GetWhereQueryOnFlightIds(const Ids& flightIds, bool include) {
    // With `include` false the condition picks the flights outside the list.
    return sql::Where(include ? "flight_id IN ?" : "flight_id NOT IN ?", SqlValue::List(flightIds));
}

const std::map<std::string, int>& FlightPerformanceQueries::CallsCountByMethod() {
    return *callsCountByMethod;
}

std::vector<FlightPerformanceRow> FlightPerformanceQueries::GetFlightPerformances(const std::string& contractId,
                                                                                  bool withDetails) {
    const FetchWatch watch("ListFlightPerformancesByContractId");
    auto flights = Db().Read<FlightPerformanceRow>(SelectFlights().Where(OfContract(contractId)));
    // Waiting flights come after the stored ones and are copied, so a caller can change the result
    // without touching the waiting rows.
    for (const auto& flight : Waiting().Flights) {
        if (flight->ContractId == contractId) flights.push_back(*flight);
    }
    if (withDetails) RestoreFlightPerformanceObjectiveCompletions(flights);
    return flights;
}

std::optional<FlightPerformanceRow> FlightPerformanceQueries::GetFlightPerformanceByFlightId(
    const std::string& flightId, bool withDetails) {
    const FetchWatch watch("GetFlightPerformancesByFlightId");
    auto found = Db().ReadOne<FlightPerformanceRow>(SelectFlights().Where("flight_id = ?", flightId));
    for (const auto& flight : Waiting().Flights) {
        // A stored row wins over a waiting one with the same id, and among waiting rows the first
        // match is kept.
        if (!found && flight->FlightId == flightId) found = *flight;
    }
    // The span covers the one row inside the optional, so the details are filled in where it
    // stands.
    if (found && withDetails) RestoreFlightPerformanceObjectiveCompletions({&*found, 1});
    return found;
}

std::vector<std::string> FlightPerformanceQueries::ListFlightPerformanceFlightIdsByContractId(
    const std::string& contractId) {
    const FetchWatch watch("ListFlightPerformanceFlightIdsByContractId");
    Ids ids =
        Db().Read<std::string>(Database::Select({"flight_id"}).From(Tables::kFlights).Where(OfContract(contractId)));
    for (const auto& flight : Waiting().Flights) {
        if (flight->ContractId == contractId) ids.push_back(flight->FlightId);
    }
    return ids;
}

int FlightPerformanceQueries::CountFlightPerformances(const std::string& contractId,
                                                      std::optional<float> minTotalSatisfaction) {
    const FetchWatch watch("CountFlightPerformances");
    sql::Select select = CountRows(Tables::kFlights);
    // An empty contract id means all contracts. The loop below repeats both conditions and treats
    // a flight exactly at the minimum as a match, like the query.
    if (!contractId.empty()) select.And(OfContract(contractId));
    if (minTotalSatisfaction) select.And("pax_satisfaction_total >= ?", minTotalSatisfaction);
    int count = *Db().ReadOne<int>(select);
    for (const auto& flight : Waiting().Flights) {
        if (!contractId.empty() && flight->ContractId != contractId) continue;
        if (!minTotalSatisfaction || flight->AveragePaxSatisfactionTotal >= *minTotalSatisfaction) ++count;
    }
    return count;
}

int FlightPerformanceQueries::SumFlightPerformanceEmbarkedPax(const std::string& contractId) {
    const FetchWatch watch("SumFlightPerformanceEmbarkedPax");
    auto select = Database::Select({sql::FunctionExpression::Sum("embarked_pax")}).From(Tables::kFlights);
    // The sum is null when the contract has no stored flights, and the waiting ones are then added
    // to 0.
    int sum = Db().ReadOne<int>(select.Where(OfContract(contractId))).value_or(0);
    for (const auto& flight : Waiting().Flights) {
        if (flight->ContractId == contractId) sum += flight->EmbarkedPAX;
    }
    return sum;
}

std::vector<std::string> FlightPerformanceQueries::DistinctFlightPerformanceContracts() {
    const FetchWatch watch("DistinctFlightPerformanceContracts");
    // The column carries its table's name because the query is joined with the contract table,
    // which has a contract_id of its own.
    const auto select = Database::Select({"flight_performance.contract_id"}).Distinct().From(Tables::kFlights);
    Ids ids = Db().Read<std::string>(OfCurrentAirportsFlights(Tables::kFlights, select));
    for (const auto& flight : Waiting().Flights) {
        // DISTINCT covers only the stored rows. This check keeps a waiting flight from repeating a
        // contract that is stored or that an earlier waiting flight has added.
        if (std::ranges::count(ids, flight->ContractId) == 0) ids.push_back(flight->ContractId);
    }
    return ids;
}

float FlightPerformanceQueries::GetAverageForFlightPerformanceObjective(const std::string& contractId,
                                                                        const std::string& objectiveId) {
    const FetchWatch watch("GetAverageForFlightPerformanceObjective");
    // A completion row knows its flight but not its contract, so the stored ones are found through
    // the flight table.
    sql::Where stored("flight_id IN (SELECT flight_id FROM flight WHERE contract_id = ?)", contractId);
    if (!objectiveId.empty()) stored.And("objective_id = ?", objectiveId);
    Average average(Db(), Tables::kObjectiveCompletions, "objective_completion", stored);

    // Both stored and waiting flights are needed here, as a waiting completion is matched by
    // flight id alone. This call opens its own watch, so it also raises the count of that read.
    const Ids ids = ListFlightPerformanceFlightIdsByContractId(contractId);
    // The views point into `ids`, which must stay unchanged for as long as the set is in use.
    const std::unordered_set<std::string_view> flights(ids.begin(), ids.end());
    for (const auto& row : Waiting().ObjectiveCompletions) {
        if (!objectiveId.empty() && row.ObjectiveId != objectiveId) continue;
        if (flights.contains(row.FlightId)) average.Add(row.Completion);
    }
    return average.Value();
}

float FlightPerformanceQueries::GetAverageWearForFlightPerformanceByContractId(const std::string& contractId) {
    const FetchWatch watch("GetAverageWearForFlightPerformanceByContractId");
    constexpr auto kLeftOut = FlightCompletionStatus::Cancelled;
    // The formula and the exclusion of cancelled flights exist twice, as SQL here and as C++ in
    // the loop, and must agree. Wears of 10, 20 and 30 count as 20 for that flight.
    Average average(Db(), Tables::kFlights, "(runway_wear + taxiway_wear + ramp_wear) / 3",
                    OfContract(contractId).And("flight_completion_status <> ?", kLeftOut));
    for (const auto& flight : Waiting().Flights) {
        if (flight->ContractId != contractId || flight->CompletionStatus == kLeftOut) continue;
        average.Add((flight->RunwayWear + flight->TaxiwayWear + flight->RampWear) / 3);
    }
    return average.Value();
}

std::vector<FlightPerformanceRow> FlightPerformanceQueries::ListFlightPerformancesForDateInterval(std::int64_t start,
                                                                                                  std::int64_t end,
                                                                                                  bool withDetails) {
    const FetchWatch watch("ListFlightPerformancesForDateInterval");
    // Both ends of the interval are included, and only the start of the landing is tested. Flights
    // that are still waiting do not appear.
    auto flights = Db().Read<FlightPerformanceRow>(
        SelectFlights().Where("theoretical_landing_start_time BETWEEN ? AND ?", start, end));
    if (withDetails) RestoreFlightPerformanceObjectiveCompletions(flights);
    return flights;
}

std::vector<std::pair<std::string, FlightCompletionStatus>> FlightPerformanceQueries::GetCompletionStatusFromFlights(
    std::int64_t start, std::int64_t end) {
    // Here the whole flight has to fit. For an interval from 100 to 200, a flight that starts
    // landing at 150 and ends its takeoff at 250 is left out, though
    // ListFlightPerformancesForDateInterval returns it.
    return Db().Read<std::pair<std::string, FlightCompletionStatus>>(
        Database::Select({"flight_id", "flight_completion_status"})
            .From(Tables::kFlights)
            .Where("theoretical_landing_start_time >= ? AND theoretical_takeoff_end_time <= ?", start, end));
}

std::vector<PaxOverviewFlight> FlightPerformanceQueries::SelectPaxOverviewData(const std::optional<Ids>& contractIds,
                                                                               std::int64_t after) {
    sql::Select select = OfCurrentAirportsFlights(Tables::kFlights, SelectRows<PaxOverviewFlight>(Tables::kFlights));
    select.And("theoretical_landing_start_time > ?", after);
    // No list at all means every contract of the current airport, while an empty list still adds
    // the condition. The contract table is available through the join that
    // OfCurrentAirportsFlights makes.
    if (contractIds) select.And("contract.contract_id IN ?", SqlValue::List(*contractIds));
    return Db().Read<PaxOverviewFlight>(select);
}

std::vector<FlightPerformanceObjectiveCompletionRow>
FlightPerformanceQueries::FetchFlightPerformanceObjectiveCompletionsFromSave(const Ids& flightIds) {
    return ReadOfFlights<FlightPerformanceObjectiveCompletionRow>(Db(), Tables::kObjectiveCompletions, flightIds);
}

void FlightPerformanceQueries::RestoreFlightPerformanceObjectiveCompletions(std::span<FlightPerformanceRow> flights) {
    if (flights.empty()) return;
    Ids ids;
    for (const FlightPerformanceRow& flight : flights) ids.push_back(flight.FlightId);
    // One query fetches the rows of all the flights, and they are then grouped by flight id, which
    // avoids a query for each flight.
    std::unordered_map<std::string, std::vector<FlightPerformanceObjectiveCompletionRow>> stored;
    for (const auto& row : FetchFlightPerformanceObjectiveCompletionsFromSave(ids)) stored[row.FlightId].push_back(row);
    // The caller's rows are changed in place. A flight without stored completions gets an empty
    // list, since the lookup creates one.
    for (FlightPerformanceRow& flight : flights) flight.SetObjectiveCompletions(stored[flight.FlightId]);
}

std::vector<FlightPerformancePaxSpendingRow> FlightPerformanceQueries::SelectPaxSpendings(const Ids& flightIds) {
    // Like the thoughts and needs below, spendings come from the database alone, so rows that are
    // still waiting are not in the result.
    return ReadOfFlights<FlightPerformancePaxSpendingRow>(Db(), Tables::kPaxSpendings, flightIds);
}

std::vector<FlightPerformancePaxThoughtRow> FlightPerformanceQueries::SelectPaxThoughts(const Ids& flightIds) {
    return ReadOfFlights<FlightPerformancePaxThoughtRow>(Db(), Tables::kPaxThoughts, flightIds);
}

std::vector<FlightPerformancePaxNeedsRow> FlightPerformanceQueries::SelectPaxNeeds(const Ids& flightIds) {
    return ReadOfFlights<FlightPerformancePaxNeedsRow>(Db(), Tables::kPaxNeeds, flightIds);
}

}  // namespace paxhaven
