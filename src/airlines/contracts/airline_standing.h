#pragma once

#include <vector>
#include "engine/core/ref.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class AirlineRelationshipInfo;

/// Where the player stands with an airline in the current airport: all that contracts ask of the partnerships.
struct AirlineStanding {
    static AirlineStanding Of(const Airline& airline);
    /// Those that offer contracts.
    static std::vector<Ref<Airline>> ActiveAirlines();
    static bool IsModelUnlocked(const Airline& airline, const AircraftModel& model);
    static const AirlineRelationshipInfo& RelationshipInfo();

    /// The shares of a flight's score that satisfy the airline, and under which its contract is in danger.
    static double SatisfactionFactor(const Airline& airline, int relationship);
    static double PenaltyFactor(const Airline& airline, int relationship);

    int Relationship = 0;
    int PassRank = 0;
};

}  // namespace paxhaven
