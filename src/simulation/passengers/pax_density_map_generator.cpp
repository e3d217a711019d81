/*
 * Forecasts one day's departing passengers slot by slot. The constructor turns the day's saved
 * flights into flow computers once, and GetPaxDensityData then samples those for each
 * configuration through MapOf without reading the save again. The capacity returned beside the
 * maps comes from the desks and gates of the running simulation, not from the forecast day.
 */
#include "simulation/passengers/pax_density_map_generator.h"

#include <algorithm>

#include "airlines/flights/commercial_flight.h"
#include "foundation/helpers/time/timestamps.h"
#include "save/tables/flight_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

namespace {

const std::map<HaulType, int> kNoneOfEach = {
    {HaulType::ShortHaul, 0}, {HaulType::MediumHaul, 0}, {HaulType::LongHaul, 0}};

/// Each agent of a desk serves at the desk's speed, as the desk's window and the catalogue count them: a check-in desk
/// with two agents passes twice its speed.
template <class Desks>
float PassengersPerHour(const Desks& desks) {
    // The speed is per minute, hence the 60: a desk at 2 a minute with two agents gives 2 * 60 * 2
    // = 240 an hour. A desk without action points counts as having one agent.
    float sum = 0;
    for (const auto& desk : desks)
        sum += desk->PAXSpeed(GameDate::Now()) * 60 *
               static_cast<float>(std::max<std::size_t>(desk->ActionPoints().size(), 1));
    return sum;
}

}  // namespace

PaxDensityMapGenerator::PaxDensityMapGenerator(DateTime day)
    : _startTimestamp(Utils::DateTimeToTimestamp(day)), _endTimestamp(Utils::DateTimeToTimestamp(day.AddDays(1))) {
    for (const FlightRow& row :
         Saved<FlightTable>().FetchFlightsFromSave({.MinDate = _startTimestamp, .MaxDate = _endTimestamp})) {
        const CommercialFlight flight(row);
        _flights.push_back({flight.GetHaulType(), flight.TheoreticalLandingStartTime,
                            flight.TheoreticalTakeOffStartTime,
                            SimulationUtils::GetPassengerFlowComputerOnDeparture(flight)});
    }
}

PaxDensityData PaxDensityMapGenerator::GetPaxDensityData(
    const std::vector<PaxDensityMapConfiguration>& configurations) const {
    PaxDensityData data{
        .paxPerHaulType = kNoneOfEach, .flightsPerHaulType = kNoneOfEach, .paxCapacity = GetPaxSaturation()};
    for (const DayFlight& flight : _flights) ++data.flightsPerHaulType[flight.Haul];
    for (const PaxDensityMapConfiguration& configuration : configurations) {
        // The maps are keyed by granularity, so of two configurations with the same one the later
        // replaces the earlier.
        const PaxDensityMap& map = data.maps[configuration.Granularity] = MapOf(configuration);
        // The slots of one map cover the whole day, so adding further maps would count the same
        // passengers again.
        if (&configuration != &configurations.front()) continue;
        for (const auto& [start, counts] : map.PassengersByStartTimestampAndHaulType) {
            for (const auto& [haul, count] : counts) data.paxPerHaulType[haul] += count;
        }
    }
    return data;
}

PaxDensityMap PaxDensityMapGenerator::MapOf(const PaxDensityMapConfiguration& configuration) const {
    const int step = configuration.Granularity;
    // A step of zero or less would never bring the loop below to the day's end.
    if (step < 1) throw std::invalid_argument("A slot of the passenger density lasts at least a second.");
    PaxDensityMap map;
    for (std::int64_t start = _startTimestamp; start < _endTimestamp; start += step) {
        // Each slot gets an entry for the three hauls, even with no flight near, so readers find
        // zeros rather than gaps.
        std::map<HaulType, int>& counts = map.PassengersByStartTimestampAndHaulType[start] = kNoneOfEach;
        int& total = map.TotalPassengersByStartTimestamp[start];
        for (const auto& [haul, landing, takeOff, flow] : _flights) {
            if (start + step < landing || start >= takeOff) continue;
            // Volume drops to zero at the flight's departure. Flow is the difference of two
            // running totals: 40 arrived by the slot's start and 25 one step earlier make 15.
            const int count = configuration.Type == PaxDensityMapConfiguration::MapType::Volume
                                  ? flow.GetPassengersInAirportOrPlane(start)
                                  : flow.GetPassengersArrived(start) - flow.GetPassengersArrived(start - step);
            counts[haul] += count;
            total += count;
        }
    }
    return map;
}

int PaxDensityMapGenerator::GetPaxSaturation() {
    const SimulationEngineData& data = SimulationEngine::Data();
    // Passengers pass both stages, so the slower one bounds them: 240 an hour at check-in and 180
    // at security give 180. Without any desk or gate it is 0.
    return ToInt(std::min(PassengersPerHour(data.EngineCheckInDesks), PassengersPerHour(data.EngineSecurityGates)));
}

}  // namespace paxhaven
