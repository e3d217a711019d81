/*
 * Seeds the shared random generator from two texts, builds the passenger flow computers for a
 * flight, and draws 64-bit integers from a range. The departure flow is asked of its computer for
 * a span of time. The arrival flow takes spawn times from its computer and creates a passenger for
 * each.
 */
#include "simulation/utils/simulation_utils.h"

#include <iterator>

#include <fmt/format.h>

#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/passenger_generator.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"

namespace paxhaven {

void SimulationUtils::UpdateRandomSeed(std::string_view base, std::string_view key) {
    // Written where it stands, as a replay seeds for every passenger and every stage.
    fmt::memory_buffer text;
    // The separator keeps "1" with "23" apart from "12" with "3": they become "1_23" and "12_3".
    // The buffer has no terminating zero, so the hash below is given its size.
    fmt::format_to(std::back_inserter(text), "{}_{}", base, key);
    Random::Seed(StableHash({text.data(), text.size()}));
}

PassengerFlowComputerOnDeparture SimulationUtils::GetPassengerFlowComputerOnDeparture(const CommercialFlight& flight) {
    const PaxDensityInfo& density = *flight.GetAircraftModel()->AircraftType()->GetPaxDensityInfo();
    return {PassengerFlowComputerOnDeparture::Parameters(density), tarmacia::Flight(flight)};
}

PassengerFlow SimulationUtils::GetPassengerFlowOnDeparture(const CommercialFlight& flight, std::int64_t start,
                                                           std::int64_t end) {
    return GetPassengerFlowComputerOnDeparture(flight).GetPassengerDepartureFlow(start, end);
}

PassengerFlowComputerOnArrival SimulationUtils::GetPassengerFlowComputerOnArrival(const CommercialFlight& flight) {
    return {PassengerFlowComputerOnArrival::Parameters(*flight.GetAircraftModel()), tarmacia::Flight(flight), false};
}

EnginePassengerFlow SimulationUtils::GetPassengerFlowOnArrival(const Ptr<CommercialFlight>& flight,
                                                               const CommercialEngineAircraft& aircraft) {
    EnginePassengerFlow flow;
    // Arguments are evaluated before Add runs, so PassengerIndex is read from the flow as it
    // stands without the new passenger.
    for (const std::int64_t time :
         GetPassengerFlowComputerOnArrival(*flight).GetArrivalSpawnTimes(aircraft.DisembarkationStartTime))
        flow.Add(time, PassengerGenerator::CreateEnginePassenger(
                           {.Flight = flight, .SpawnTime = time, .PassengerIndex = flow.N()}));
    return flow;
}

std::int64_t RandomUtils::LongRange(std::int64_t min, std::int64_t max) {
    // Also keeps the modulo below from dividing by zero.
    if (max <= min) return min;
    const auto start = static_cast<std::uint64_t>(min);
    // Unsigned arithmetic wraps, so even a span too wide for a signed 64-bit integer is handled.
    // From -5 to 5 the span is 10: a draw of 23 leaves 3, and the result is -2.
    return static_cast<std::int64_t>(start + RandomGenerator().NextBits() % (static_cast<std::uint64_t>(max) - start));
}

}  // namespace paxhaven
