#pragma once

#include <set>
#include <string>
#include <vector>

#include "economy/wallet/financial_operation.h"
#include "engine/core/ptr.h"
#include "save/rows/contract_rows.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

class IFlight;

/// What a replay came to: the figures of its summary, and the rows that wait for its end.
class SimulationResult {
public:
    explicit SimulationResult(std::int64_t remainingSimulationTimeIrl)
        : RemainingTimeIRL(std::max<std::int64_t>(remainingSimulationTimeIrl, 0)) {}

    /// Queues the record for the end of the replay.
    void AddOperation(const FinancialOperation& operation);
    /// Empties the lists, and keeps the figures.
    void Reset();
    std::string ToString() const;

    /// Real seconds for which the player could have stayed away longer. It is 0 for a skip.
    const std::int64_t RemainingTimeIRL;
    bool SimulationStoppedEarly = false;
    /// What was earned and what was paid as costs during the replay; both are positive.
    std::int64_t Income = 0, Loss = 0;
    int ContractsSucceeded = 0, ContractsBroken = 0;
    int CommercialFlightsLandingCount = 0, GAFlightFlightsLandingCount = 0;
    /// Those of the light aircraft that were only estimated, and have no flight.
    int EstimatedGeneralAviationFlights = 0;

    std::vector<FinancialOperation> NewFinancialOperations;
    std::vector<Ptr<IFlight>> FlightsToAdd, FlightsToUpdate, FlightsToDelete;
    std::vector<ContractDelayRow> DelaysToInsert;
    /// Their ids.
    std::set<std::string> ContractsToUpdate;
    std::vector<ContractObjectiveRow> ContractObjectivesToUpdate;
    std::vector<AirlineObjectiveRow> AirlineObjectivesToUpdate;
    /// One row for each mission, in its latest state.
    std::vector<MissionRow> MissionsToUpdate;
    /// Their ids.
    std::set<std::string> PlayerAirlinesToUpdate;
};

}  // namespace paxhaven
