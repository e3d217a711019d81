#pragma once

#include <cstdint>
#include <string_view>

#include "simulation/passengers/passenger_flow_computers.h"

namespace paxhaven {

class CommercialEngineAircraft;

namespace SimulationUtils {

/// Seeds the shared generator, so that the draws that follow are the same whenever the two texts are.
void UpdateRandomSeed(std::string_view base, std::string_view key);

PassengerFlowComputerOnDeparture GetPassengerFlowComputerOnDeparture(const CommercialFlight& flight);
PassengerFlow GetPassengerFlowOnDeparture(const CommercialFlight& flight, std::int64_t start, std::int64_t end);
PassengerFlowComputerOnArrival GetPassengerFlowComputerOnArrival(const CommercialFlight& flight);
/// A new passenger for each seat, due one after another from the aircraft's DisembarkationStartTime.
EnginePassengerFlow GetPassengerFlowOnArrival(const Ptr<CommercialFlight>& flight,
                                              const CommercialEngineAircraft& aircraft);

}  // namespace SimulationUtils

namespace RandomUtils {

/// From `min` up to but not including `max`; `min` when there is nothing between. UpdateRandomSeed has no hold on it.
std::int64_t LongRange(std::int64_t min, std::int64_t max);

}  // namespace RandomUtils

}  // namespace paxhaven
