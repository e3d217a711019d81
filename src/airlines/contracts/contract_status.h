#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The grade of a contract that has ended.
ENUM(ContractStatus, VeryPoor, Poor, Average, Good, VeryGood, Excellent, Perfect, None);

namespace contracts {

/// Where a signed contract stands.
ENUM(ContractState, None, InProgress, Breakdown, Succeeded);

}  // namespace contracts

}  // namespace paxhaven
