#pragma once

#include <map>
#include <vector>

#include "app/config/aircraft/haul_type.h"
#include "engine/core/date_time.h"
#include "simulation/passengers/passenger_flow_computers.h"

namespace paxhaven {

struct PaxDensityMapConfiguration {
    /// Those who are there at a slot's start, or those who came in the slot before it.
    enum class MapType { Volume, Flow };

    MapType Type = MapType::Volume;
    /// A slot's length, in seconds.
    int Granularity = 0;
};

/// Departing passengers, by the game time at which each slot starts.
struct PaxDensityMap {
    std::map<std::int64_t, std::map<HaulType, int>> PassengersByStartTimestampAndHaulType;
    std::map<std::int64_t, int> TotalPassengersByStartTimestamp;
};

struct PaxDensityData {
    /// By granularity.
    std::map<int, PaxDensityMap> maps;
    /// Summed over the first configuration's slots.
    std::map<HaulType, int> paxPerHaulType;
    std::map<HaulType, int> flightsPerHaulType;
    int paxCapacity = 0;
};

/// Foresees how full the terminal gets on one day, from that day's saved flights.
class PaxDensityMapGenerator {
public:
    explicit PaxDensityMapGenerator(DateTime day);

    /// Throws for a granularity under one second.
    PaxDensityData GetPaxDensityData(const std::vector<PaxDensityMapConfiguration>& configurations) const;
    /// The passengers an hour who get through the slower of check-in and security.
    static int GetPaxSaturation();

private:
    struct DayFlight {
        HaulType Haul;
        std::int64_t LandingTime, TakeOffTime;
        PassengerFlowComputerOnDeparture Flow;
    };

    PaxDensityMap MapOf(const PaxDensityMapConfiguration& configuration) const;

    std::int64_t _startTimestamp, _endTimestamp;
    std::vector<DayFlight> _flights;
};

}  // namespace paxhaven
