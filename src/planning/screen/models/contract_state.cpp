/*
 * Works out a contract's state afresh at each call from its signed record and the simulation's
 * flight list, storing nothing.
 */
#include "planning/screen/models/contract_state.h"

#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/flight.h"
#include "simulation/core/simulation_engine_data.h"

namespace paxhaven {

ContractState GetContractState(const std::string& contractId) {
    const Ptr<PlayerContractRow> signedContract = PlayerContractManager::Instance().GetContractSaveById(contractId);
    // The order decides: a cancelled contract stays Cancelled even while its flights are still
    // listed.
    if (!signedContract) return ContractState::Signable;
    if (signedContract->Cancelled) return ContractState::Cancelled;
    if (signedContract->Completed) return ContractState::Completed;
    // One flight is enough: a contract with 1 of 5 flights placed is already Planned.
    const bool planned =
        std::ranges::any_of(SimulationEngineData::Instance().FlightList,
                            [&](const Ptr<IFlight>& flight) { return flight->GetContractId() == contractId; });
    return planned ? ContractState::Planned : ContractState::ReadyToPlan;
}

}  // namespace paxhaven
