#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// A planned flight. Times are game time.
struct FlightRow {
    REFLECTED(FlightRow);

    /// Begins with "general" for general aviation, and never for a commercial flight.
    std::string FlightId;
    std::string RampId;
    std::string ContractId;
    /// As planned.
    std::int64_t LandingStartTime = 0;
    /// When the final approach really started and the take-off really ended.
    std::int64_t RealStartTime = 0;
    std::int64_t RealEndTime = 0;
    std::string LandingAirPathId;
    bool IsCancelled = false;
    float RunwayWear = 0;
    float TaxiwayWear = 0;
    float RampWear = 0;
    std::string LiveryId;
};

/// What an aircraft in play had taken from the airport's stocks when the game was saved, so that the catch-up does not
/// serve it twice. The loads of the trucks on their way to it count as taken.
struct CurrentFlightStateRow {
    REFLECTED(CurrentFlightStateRow);

    std::string FlightId;
    std::int64_t FuelProcessStartTime = 0;
    std::int64_t CateringProcessStartTime = 0;
    std::int64_t ChristmasServiceProcessStartTime = 0;
    float FuelWithdrawn = 0;
    float MealsWithdrawn = 0;
    float GiftsWithdrawn = 0;
    float GarbageGivenToBuilding = 0;
};

}  // namespace paxhaven
