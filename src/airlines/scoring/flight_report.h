#pragma once

#include "app/config/passengers/pax_satisfaction_config.h"
#include "engine/core/ordered_map.h"
#include "simulation/passengers/area.h"

namespace paxhaven {

class CommercialFlight;
struct FlightPerformanceRow;

/// What one departing passenger did and felt.
struct PassengerReport {
    struct ServiceRoll {
        Ref<PaxServiceConfig> Service;
        float Score = 0;
    };

    /// An EmotionResult of the passenger's history that has both a target and an area.
    struct Emotion {
        PaxThoughtTarget Target{};
        paxhaven::Area Area{};
        float Value = 0;
    };

    bool PassedCheckIn = false, PassedSecurity = false, PassedBoardingDesk = false, CountAsBoarded = false;
    float DensitySatisfaction = 0, SpeedSatisfaction = 0, PathfindingSatisfaction = 0, TotalSatisfaction = 0;
    /// Both by the id of a passenger service.
    OrderedMap<std::string, float> SatisfactionByService;
    OrderedMap<std::string, std::int64_t> SpendingsByServiceTag;
    std::vector<ServiceRoll> ServiceRolls;
    std::vector<Emotion> Emotions;
};

/// What an aircraft tells of its turnaround once it has left, beyond what its flight has recorded.
struct FlightReport {
    /// Fills Passengers, OverallHygiene and SatisfactionBands.
    void AddPassengers(const CommercialFlight& flight);

    // These sum the passengers up into the flight's record.
    void AggregatePaxThoughts(FlightPerformanceRow& flightSave) const;
    void AggregatePaxSpendings(FlightPerformanceRow& flightSave) const;
    void AggregatePaxNeeds(FlightPerformanceRow& flightSave, bool expectsHygiene) const;

    std::string RampName;
    /// The share of each need that was served, from 0 to 1.
    float Fuel = 0, Catering = 0, Inspection = 0, LuggageUnload = 0, LuggageLoad = 0, Gifts = 0, CabinCleaning = 0;

    std::vector<PassengerReport> Passengers;
    float OverallHygiene = 0;
    /// The MaxValue of each icon of the EmotionResult thought.
    std::vector<float> SatisfactionBands;
};

}  // namespace paxhaven
