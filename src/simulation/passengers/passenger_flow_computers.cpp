/*
 * Works out when the passengers of a flight appear, and creates them for a span of time. For
 * departures a curve of three straight pieces, early, normal and late, tells how many have come by
 * a given second, and each whole number it passes is a passenger. For arrivals a list of times is
 * drawn once from seeds tied to the flight, and each request takes its part of that list. Neither
 * remembers what was already handed out, so the caller has to ask for adjoining spans.
 */
#include "simulation/passengers/passenger_flow_computers.h"

#include <fmt/format.h>
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/core/random.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

PassengerFlowComputerOnDeparture::Parameters::Parameters(const PaxDensityInfo& info)
    : EarlyPassengersPrc(info.EarlyPassengerRatio()),
      LatePassengersPrc(info.LatePassengerRatio()),
      EarlyPeriodPrc(info.EarlyPeriodRatio()),
      LatePeriodPrc(info.LatePeriodRatio()),
      SpawnDurationRelativeToFlightParkingTime(info.SpawnDurationRelativeToFlightParkingTime()),
      StartToArriveBeforeLandingSec(info.StartToArriveBeforeLanding()) {}

// The duration is computed from the members because the flight argument has been moved from by
// then, so both members have to be declared before it.
PassengerFlowComputerOnDeparture::PassengerFlowComputerOnDeparture(Parameters parameters, tarmacia::Flight flight)
    : _parameters(parameters),
      _flight(std::move(flight)),
      _spawnDurationSec(RoundToInt(_parameters.SpawnDurationRelativeToFlightParkingTime *
                                   static_cast<float>(_flight.ParkingDurationSec))) {}

double PassengerFlowComputerOnDeparture::EarlyPeriodDuration() const {
    return _parameters.EarlyPeriodPrc * static_cast<float>(SpawnDurationSec());
}

double PassengerFlowComputerOnDeparture::LatePeriodDuration() const {
    return _parameters.LatePeriodPrc * static_cast<float>(SpawnDurationSec());
}

// Left unrounded, like the other parts of the curve: only the final count is rounded down.
double PassengerFlowComputerOnDeparture::EarlyPassengers() const {
    return _parameters.EarlyPassengersPrc * static_cast<float>(_flight.Pax());
}

double PassengerFlowComputerOnDeparture::LatePassengers() const {
    return _parameters.LatePassengersPrc * static_cast<float>(_flight.Pax());
}

int PassengerFlowComputerOnDeparture::GetPassengersArrived(std::int64_t time) const {
    if (time < SpawnStartTime()) return 0;
    // From the end on the count is exact, so rounding down cannot lose the last passenger.
    if (time >= SpawnEndTime()) return _flight.Pax();

    const auto elapsed = static_cast<double>(time - SpawnStartTime());
    const auto window = static_cast<double>(SpawnDurationSec());
    switch (GetPassengerArrivingStatus(time)) {
        // With 10 early passengers in 200 seconds, 100 seconds in give 10 / 200 * 100 = 5.
        case PassengerArrivingStatus::Early: return FloorToInt(EarlyPassengers() / EarlyPeriodDuration() * elapsed);
        case PassengerArrivingStatus::Late: {
            // This line is fixed at its end, where it reaches the full number. With 100
            // passengers, a window of 1000 seconds and 10 late ones in the last 100, the rate is
            // 0.1 and second 950 gives 100 - 100 + 95 = 95.
            const double rate = LatePassengers() / LatePeriodDuration();
            return FloorToInt(_flight.Pax() - rate * window + rate * elapsed);
        }
        case PassengerArrivingStatus::Normal: break;
    }
    // The line that goes on from the early group's last passenger.
    const double rate = NormalPassengers() / NormalPeriodDuration();
    return FloorToInt(EarlyPassengers() - rate * EarlyPeriodDuration() + rate * elapsed);
}

// Early is tested first and wins if the periods overlap. Both comparisons are strict, so inside
// the window a period of length 0 is never chosen and its rate never divides by zero.
PassengerArrivingStatus PassengerFlowComputerOnDeparture::GetPassengerArrivingStatus(std::int64_t time) const {
    if (static_cast<double>(time - SpawnStartTime()) < EarlyPeriodDuration()) return PassengerArrivingStatus::Early;
    return static_cast<double>(SpawnEndTime() - time) < LatePeriodDuration() ? PassengerArrivingStatus::Late
                                                                             : PassengerArrivingStatus::Normal;
}

PassengerFlow PassengerFlowComputerOnDeparture::GetPassengerDepartureFlow(std::int64_t from, std::int64_t to) const {
    PassengerFlow flow;
    // Whoever had come by the start of the span is left out, so a call that begins where the last
    // one ended repeats nobody.
    int index = GetPassengersArrived(from);
    for (std::int64_t time = std::max(from, SpawnStartTime()); time <= std::min(to, SpawnEndTime()); ++time) {
        // Several can come in the same second: a count going from 4 to 7 creates indexes 4, 5 and
        // 6 with the same time.
        for (const int arrived = GetPassengersArrived(time); index < arrived; ++index)
            flow.Add(time,
                     Make<tarmacia::TobrelPassenger>(_flight, time, true, index, GetPassengerArrivingStatus(time)));
    }
    return flow;
}

PassengerFlowComputerOnArrival::Parameters::Parameters(const AircraftModel& model)
    : MinDisembarkationDuration(model.MinDisembarkationDuration()),
      MaxDisembarkationDuration(model.MaxDisembarkationDuration()) {}

PassengerFlowComputerOnArrival::PassengerFlowComputerOnArrival(Parameters parameters, tarmacia::Flight flight,
                                                               bool precompute)
    : _parameters(parameters), _flight(std::move(flight)) {
    // Without this the list stays empty and no disembarkation flow comes out, though
    // GetArrivalSpawnTimes can still be asked directly.
    if (precompute) _flowTimes = GetArrivalSpawnTimes(_flight.LandingTime);
}

std::vector<std::int64_t> PassengerFlowComputerOnArrival::GetArrivalSpawnTimes(std::int64_t disembarkationStart) const {
    const std::string seedBase = _flight.Id();
    std::vector<std::int64_t> times;
    std::int64_t time = disembarkationStart;
    for (int index = 0; index < _flight.Pax(); ++index) {
        // A seed for each passenger makes its gap depend only on the flight and the index, not on
        // what else drew from the generator.
        SimulationUtils::UpdateRandomSeed(seedBase, fmt::format("{}_{}", DisembarkationSpeedKey, index));
        // The gaps add up: from 1000, gaps of 3, 5 and 4 give 1003, 1008 and 1012. Even the first
        // passenger comes one gap after the start.
        time += ToInt(Random::Range(_parameters.MinDisembarkationDuration, _parameters.MaxDisembarkationDuration));
        times.push_back(time);
    }
    return times;
}

// The start is included and the end is not, so adjoining spans share nobody: of 1003, 1008 and
// 1012, the span from 1003 to 1012 takes indexes 0 and 1.
std::vector<int> PassengerFlowComputerOnArrival::GetFlowIndexesBetween(std::int64_t from, std::int64_t to) const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(_flowTimes); ++index) {
        if (from <= _flowTimes[index] && _flowTimes[index] < to) indexes.push_back(index);
    }
    return indexes;
}

PassengerFlow PassengerFlowComputerOnArrival::GetPassengerDisembarkationFlow(std::int64_t from, std::int64_t to) const {
    PassengerFlow flow;
    for (const int index : GetFlowIndexesBetween(from, to)) {
        const std::int64_t time = _flowTimes[index];
        flow.Add(time, Make<tarmacia::TobrelPassenger>(_flight, time, false, index, PassengerArrivingStatus::Normal));
    }
    return flow;
}

}  // namespace paxhaven
