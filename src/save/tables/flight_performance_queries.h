#pragma once

#include <map>

#include "datastores/sql/clauses.h"
#include "save/tables/flight_performance_tables.h"

namespace paxhaven {

/// Reads the history of the commercial flights, of every airport unless it says otherwise. The details of a flight are
/// its objective completions.
class FlightPerformanceQueries final : public SaveTable {
public:
    using SaveTable::SaveTable;
    using Ids = std::vector<std::string>;

    /// How often each of the costly reads has run.
    static const std::map<std::string, int>& CallsCountByMethod();
    /// The flights with one of the ids or, unless `include`, those with none of them. No id gives no flight, or every
    /// flight.
    static sql::Where GetWhereQueryOnFlightIds(const Ids& flightIds, bool include = true);

    // These also see the flights that the catch-up holds back, after the stored ones.

    std::vector<FlightPerformanceRow> GetFlightPerformances(const std::string& contractId, bool withDetails);
    std::optional<FlightPerformanceRow> GetFlightPerformanceByFlightId(const std::string& flightId, bool withDetails);
    Ids ListFlightPerformanceFlightIdsByContractId(const std::string& contractId);
    /// An empty id means every contract.
    int CountFlightPerformances(const std::string& contractId, std::optional<float> minTotalSatisfaction = {});
    int SumFlightPerformanceEmbarkedPax(const std::string& contractId);
    /// Of the current airport.
    Ids DistinctFlightPerformanceContracts();
    /// An empty id means every objective. 0 when there is no flight.
    float GetAverageForFlightPerformanceObjective(const std::string& contractId, const std::string& objectiveId = {});
    /// The mean of runway, taxiway and ramp wear, leaving out the flights whose status is Cancelled.
    float GetAverageWearForFlightPerformanceByContractId(const std::string& contractId);

    // These see only the file.

    /// By planned landing, both ends included.
    std::vector<FlightPerformanceRow> ListFlightPerformancesForDateInterval(std::int64_t start, std::int64_t end,
                                                                            bool withDetails);
    /// The flights whose whole planned visit lies in the interval.
    std::vector<std::pair<std::string, FlightCompletionStatus>> GetCompletionStatusFromFlights(std::int64_t start,
                                                                                               std::int64_t end);
    /// The current airport's flights planned to land after the date. No list means every contract.
    std::vector<PaxOverviewFlight> SelectPaxOverviewData(const std::optional<Ids>& contractIds, std::int64_t after);
    std::vector<FlightPerformanceObjectiveCompletionRow> FetchFlightPerformanceObjectiveCompletionsFromSave(
        const Ids& flightIds);
    void RestoreFlightPerformanceObjectiveCompletions(std::span<FlightPerformanceRow> flights);
    std::vector<FlightPerformancePaxSpendingRow> SelectPaxSpendings(const Ids& flightIds);
    std::vector<FlightPerformancePaxThoughtRow> SelectPaxThoughts(const Ids& flightIds);
    std::vector<FlightPerformancePaxNeedsRow> SelectPaxNeeds(const Ids& flightIds);

private:
    const WaitingFlightPerformances& Waiting() const { return _save.Table<FlightPerformanceTables>().Waiting(); }
};

}  // namespace paxhaven
