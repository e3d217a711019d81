#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(SimulationReservationReason, Runway, FuelTruck, CateringTruck, InspectionCar, PushbackTruck, StairTruckDisembark,
     StairTruckBoarding, LuggageCart, BeltLoader, ChristmasCart, CabinCleaningTruck);

/// A stretch of game time for which the catch-up has booked a runway or a vehicle.
struct SimulationReservation {
    std::int64_t FromTime = 0, ToTime = 0;
    /// A placeholder has neither.
    std::optional<SimulationReservationReason> Reason;
    std::string FlightId;
};

}  // namespace paxhaven
