#pragma once

#include <vector>
#include "engine/core/ref.h"

namespace paxhaven {

class Airline;

/// Where the player stands with an airline in the current airport.
struct AirlineStanding {
    static AirlineStanding Of(const Airline& airline);
    /// Those that offer contracts.
    static std::vector<Ref<Airline>> ActiveAirlines();

    int Relationship = 0;
    int PassRank = 0;
};

}  // namespace paxhaven
