#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(ContractType, Charter, Regular);
/// The part of the day in which a flight must land: four of six hours each, from midnight, or any.
ENUM(SlotTime, EAM, AM, AN, PM, ALL);

}  // namespace paxhaven
