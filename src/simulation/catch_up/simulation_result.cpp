/*
 * Gathers the records and rows that a replay leaves for its end, and formats its figures as text
 * for the log.
 */
#include "simulation/catch_up/simulation_result.h"

#include <fmt/format.h>
#include "economy/wallet/currency_manager.h"

namespace paxhaven {

void SimulationResult::AddOperation(const FinancialOperation& operation) {
    NewFinancialOperations.push_back(operation);
}

void SimulationResult::Reset() {
    NewFinancialOperations = {};
    // The rightmost list is emptied first, and that empty value is then assigned on to the left.
    FlightsToAdd = FlightsToUpdate = FlightsToDelete = {};
    DelaysToInsert = {};
    ContractsToUpdate = PlayerAirlinesToUpdate = {};
    ContractObjectivesToUpdate = {};
    AirlineObjectivesToUpdate = {};
    MissionsToUpdate = {};
}

std::string SimulationResult::ToString() const {
    // The float keeps the fractions that a division of integers would drop: 5400 seconds come out
    // as 90 minutes and 1.5 hours.
    const auto seconds = static_cast<float>(RemainingTimeIRL);
    return fmt::format(
        "/!\\ SIMULATION RESULTS /!\\\nRemainingTimeIRL: {}s => {}min => {}h => {}j\n"
        "CommercialFlightsLandingCount: {}\nGAFlightFlightsLandingCount: {}\nIncome: {}\nLoss: {}\n"
        "ContractsSucceeded: {}\nContractsBroken: {}",
        RemainingTimeIRL, seconds / 60, seconds / 3600, seconds / 86400, CommercialFlightsLandingCount,
        GAFlightFlightsLandingCount, Income, Loss, ContractsSucceeded, ContractsBroken);
}

}  // namespace paxhaven
