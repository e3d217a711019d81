#pragma once

#include "airlines/contracts/flight_performance_row.h"
#include "engine/core/ptr.h"
#include "save/gateway/save_table.h"

namespace paxhaven {

/// Scored flights that are not in the file yet. The records are shared, so their scoring may still change them.
struct WaitingFlightPerformances {
    void Add(const Ptr<FlightPerformanceRow>& flight);

    std::vector<Ptr<FlightPerformanceRow>> Flights;
    std::vector<FlightPerformanceObjectiveCompletionRow> ObjectiveCompletions;
    std::vector<FlightPerformanceServiceSatisfactionRow> ServiceSatisfactions;
    std::vector<FlightPerformancePaxThoughtRow> PaxThoughts;
    std::vector<FlightPerformancePaxSpendingRow> PaxSpendings;
    std::vector<FlightPerformancePaxNeedsRow> PaxNeeds;
};

/// Writes the history of the commercial flights. FlightPerformanceQueries reads it.
class FlightPerformanceTables final : public SaveTable {
public:
    using SaveTable::SaveTable;
    static constexpr char kFlights[] = "flight_performance";
    static constexpr char kObjectiveCompletions[] = "flight_performance_objective_completion";
    static constexpr char kServiceSatisfactions[] = "flight_performance_service_satisfaction";
    static constexpr char kPaxThoughts[] = "flight_performance_pax_thought";
    static constexpr char kPaxSpendings[] = "flight_performance_pax_spending";
    static constexpr char kPaxNeeds[] = "flight_performance_pax_needs";

    void CreateFlightPerformanceTable();
    void CreateFlightPerformanceObjectiveCompletionsTable();
    void CreateFlightPerformanceServiceSatisfactionTable();
    void CreateFlightPerformancePaxThoughtTable();
    void CreateFlightPerformancePaxSpendingTable();
    void CreateFlightPerformancePaxNeedsTable();

    /// Saves a flight with its lists, or holds it back during the catch-up. A flight that is saved at once gets a row
    /// of zeros for each passenger list that is empty.
    void AddFlightPerformance(const Ptr<FlightPerformanceRow>& flight);
    void SetFlightCompletionStatus(FlightCompletionStatus status, const std::string& flightId);
    void SetContractBreakInfo(const FlightPerformanceRow& flight);

    /// For the start of the catch-up: from now on flights wait in memory, where the queries still find them.
    void HoldBackFlightPerformances();
    bool HoldsBack() const { return _holdsBack; }
    /// For its end: writes the waiting flights as they are now, and holds no more back.
    void SaveFlightPerformances();
    void ForgetWaitingFlights() {
        _holdsBack = false;
        _waiting = {};
    }
    const WaitingFlightPerformances& Waiting() const { return _waiting; }

private:
    void Save(const WaitingFlightPerformances& rows);

    bool _holdsBack = false;
    WaitingFlightPerformances _waiting;
};

}  // namespace paxhaven
