#pragma once

#include <cstdint>
#include <string_view>

namespace paxhaven {

namespace SimulationUtils {

/// Seeds the shared generator, so that the draws that follow are the same whenever the two texts are.
void UpdateRandomSeed(std::string_view base, std::string_view key);
// TODO(passengers): the flows of a commercial flight on departure and on arrival, and their computers.
// TODO(aircraft): FlightExtensions (a flight's needs of each service, its cancellation) and GameEstimation.

}  // namespace SimulationUtils

namespace RandomUtils {

/// From `min` up to but not including `max`; `min` when there is nothing between. UpdateRandomSeed has no hold on it.
std::int64_t LongRange(std::int64_t min, std::int64_t max);

}  // namespace RandomUtils

}  // namespace paxhaven
