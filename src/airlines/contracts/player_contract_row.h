#pragma once

#include "airlines/contracts/contract_status.h"
#include "engine/reactive/reactive_property.h"
#include "save/rows/contract_rows.h"

namespace paxhaven {

/// A signed contract, while it runs and after it has ended. It is also its own save row.
struct PlayerContractRow {
    REFLECTED(PlayerContractRow);

    std::string ContractId;
    bool Completed = false;
    bool Cancelled = false;
    bool Hidden = false;
    int FlightScoreSum = 0;
    /// With the airline: at signing, and from the contract's end on the value that it left.
    int Relationship = 0;
    int RelationshipChange = 0;
    int CompletedFlightsCount = 0;
    int CancelledFlightsCount = 0;
    /// Game time; 0 while it runs.
    std::int64_t EndDate = 0;
    /// Unset until it is graded.
    StoredName<ContractStatus> CompletionStatus;
    ReactiveProperty<bool> RewardCollected;
    ReactiveProperty<StoredName<contracts::ContractState>> State{contracts::ContractState::InProgress};

    /// One for each flight flown. They have a table of their own.
    std::vector<ContractDelayRow> Delays;
    // TODO(airlines): Info, Objectives, and what a contract in play does.
};

}  // namespace paxhaven
