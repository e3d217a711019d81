#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// Where a contract stands between the shop and its end.
ENUM(ContractState, Signable, ReadyToPlan, Planned, Cancelled, Completed);

ContractState GetContractState(const std::string& contractId);

}  // namespace paxhaven
