#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// How a commercial flight was scored. A flight in one of the two break states broke its contract.
ENUM(FlightCompletionStatus, Incomplete, Perfect, Good, Warning, Danger, Break, Cancelled, CancelledAndBreak);
ENUM(FlightCancelReason, RunwaySaturated, Breakdown, NoStairTruck, NoBoardingDesk);

}  // namespace paxhaven
